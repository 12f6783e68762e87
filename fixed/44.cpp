// Pairs of pentagonal numbers P(j) = j(3j - 1)/2 whose sum and difference are both
// pentagonal, searched with memo tables; every pair found is printed.
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// The search bound and the size of both memo tables.
constexpr int tryLimit = 3000;

// Entry n: P(n) once computed, 0 before.
std::vector<int> pentagonals(tryLimit, 0);
// Entry x: 0 not yet known, 1 pentagonal, -1 not pentagonal.
std::vector<int> pentagonalTable(tryLimit, 0);

// The largest |n| with P(n) in int, for n of either sign.
constexpr int largestIndex = 37837;

// Entry 0 of either table is never used: P(0) = 0 does not count as pentagonal.
bool isMemoIndex(int x) { return x >= 1 && x < tryLimit; }

// Whether x is P(k) for some k >= 1: 24x + 1 is then the square of r = 6k - 1.
bool isPentagonal(int x) {
    if (x < 1) return false;
    if (isMemoIndex(x) && pentagonalTable[x] != 0) return pentagonalTable[x] == 1;
    const long s = 24L * x + 1;
    const int r = static_cast<int>(std::sqrt(static_cast<double>(s)));
    const bool pentagonal = static_cast<long>(r) * r == s && (r + 1) % 6 == 0;
    if (isMemoIndex(x)) pentagonalTable[x] = pentagonal ? 1 : -1;
    return pentagonal;
}

// P(n) = n(3n - 1)/2, from the memo table for 1 <= n < tryLimit. Throws std::overflow_error
// when the value does not fit in an int.
int pentagonalize(int n) {
    if (!isMemoIndex(n)) {
        if (n > largestIndex || n < -largestIndex)
            throw std::overflow_error("pentagonal number beyond int");
        return static_cast<int>(static_cast<long>(n) * (3L * n - 1) / 2);
    }
    if (pentagonals[n] == 0) {
        pentagonals[n] = n * (3 * n - 1) / 2;
        if (pentagonals[n] < tryLimit) pentagonalTable[pentagonals[n]] = 1;
    }
    return pentagonals[n];
}

}  // namespace

int main() {
    for (int i = 1; i < tryLimit; ++i)
        for (int j = 1; j < i; ++j) {
            const int pj = pentagonalize(i);
            const int pk = pentagonalize(j);
            if (isPentagonal(pj + pk) && isPentagonal(pj - pk))
                std::printf("j: %d; k: %d; Pj: %d; Pk: %d; D: %d", i, j, pj, pk, pj - pk);
        }
    return 0;
}
