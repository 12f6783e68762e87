// The first hexagonal number after 40755 that is also pentagonal (every hexagonal
// number is triangular).
#include <cmath>
#include <cstdio>

namespace {

// Whether x is P(k) = k(3k - 1)/2 for some k >= 1: 24x + 1 is then the square of
// r = 6k - 1. The square test runs in 128 bits, since 24x + 1 leaves 64 bits for x above
// 3.8e17. The double root of a square (below 2^68) is exact; a non-square fails r * r == s
// whichever r the root gives.
bool isPentagonal(long x) {
    if (x < 1) return false;
    using Wide = __int128;
    const Wide s = Wide{24} * x + 1;
    const long r = static_cast<long>(std::sqrt(static_cast<double>(s)));
    return Wide{r} * r == s && (r + 1) % 6 == 0;
}

}  // namespace

int main() {
    for (long n = 144;; ++n) {  // 144 follows the index of the hexagonal number 40755
        const long h = n * (2 * n - 1);
        if (isPentagonal(h)) {
            std::printf("%lli\n", static_cast<long long>(h));
            return 0;
        }
    }
}
