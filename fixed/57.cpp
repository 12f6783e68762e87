// Expansions of the square root of 2 (3/2, 7/5, 17/12, ...) whose numerator has more
// decimal digits than the denominator, followed in 80-bit extended precision: from some
// hundreds of steps on both exceed the largest double.
#include <cmath>
#include <cstdio>

int main() {
    long double numerator = 3;
    long double denominator = 2;
    int count = 0;
    // n/d -> (n + 2d)/(n + d): the 2nd to the 1001st expansion.
    for (int step = 0; step <= 999; ++step) {
        const long double previous = denominator;
        denominator = numerator + denominator;
        numerator = denominator + previous;
        const int e = static_cast<int>(std::floor(std::log10(numerator)));
        const int f = static_cast<int>(std::floor(std::log10(denominator)));
        if (e > f) ++count;
    }
    std::printf("count: %d\n", count);
    return 0;
}
