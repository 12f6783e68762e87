// The largest 1 to 9 pandigital number formed by a four-digit number written
// next to its double.
#include <cstdio>

namespace {

// The units, tens, hundreds and thousands digits of n are pairwise different.
bool hasUniqueDigits(int n) {
    const int digits[] = {n % 10, (n / 10) % 10, (n / 100) % 10, (n / 1000) % 10};
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (digits[i] == digits[j]) return false;
    return true;
}

// The four lowest digits of a and the five lowest of b are all non-zero and
// pairwise different.
bool isPandigital(int a, int b) {
    const int digits[] = {a % 10,          (a / 10) % 10,   (a / 100) % 10,
                          (a / 1000) % 10, b % 10,          (b / 10) % 10,
                          (b / 100) % 10,  (b / 1000) % 10, (b / 10000) % 10};
    for (int i = 0; i < 9; ++i) {
        if (digits[i] == 0) return false;
        for (int j = i + 1; j < 9; ++j)
            if (digits[i] == digits[j]) return false;
    }
    return true;
}

}  // namespace

int main() {
    int best = 9182;
    for (int n = 9183; n <= 9876; ++n)
        if (hasUniqueDigits(n) && isPandigital(n, 2 * n)) best = n;
    std::printf("%d%d\n", best, 2 * best);
    return 0;
}
