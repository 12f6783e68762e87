// Two-digit fractions below 1 that keep their value when the shared digit is struck out:
// the denominator of their product in lowest terms.
#include <cstdio>

namespace {

// Greatest common divisor of two positive numbers by repeated subtraction. The subtraction
// would never end for a number that is not positive; such input gives 0.
int gcd(int a, int b) {
    if (a <= 0 || b <= 0) return 0;
    while (a != b) {
        if (a > b)
            a -= b;
        else
            b -= a;
    }
    return a;
}

}  // namespace

int main() {
    int numerators = 1;
    int denominators = 1;
    // X = ji ends in the digit i with which Y = ik begins; X/Y = j/k once i is struck out.
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= i; ++j)
            for (int k = 1; k <= 9; ++k) {
                const int x = 10 * j + i;
                const int y = 10 * i + k;
                if (x < y && x * k == y * j) {
                    numerators *= x;
                    denominators *= y;
                }
            }
    std::printf("%d\n", denominators / gcd(numerators, denominators));
    return 0;
}
