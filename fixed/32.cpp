// Multiplication identities whose factors and product use the digits 1 to 9
// once each: one digit times four digits, and two digits times three.
#include <cstdio>

namespace {

// The product's four digits are non-zero, pairwise different and none of the
// factor digits a to e, which the caller guarantees are distinct and non-zero.
bool isPandigital(int a, int b, int c, int d, int e, int product) {
    if (product > 9998) return false;
    const int units = product % 10;
    const int tens = (product / 10) % 10;
    const int hundreds = (product / 100) % 10;
    const int thousands = product / 1000;
    const int digits[] = {units, tens, hundreds, thousands};
    const int factorDigits[] = {a, b, c, d, e};

    for (const int p : digits) {
        if (p == 0) return false;  // also rejects a product below 1000
        for (const int f : factorDigits)
            if (p == f) return false;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (digits[i] == digits[j]) return false;
    return true;
}

void oneByFour(int a, int b, int c, int d, int e) {
    if (a < 2 || a > 8) return;  // 1 repeats the multiplicand, 9 gives five digits
    const int multiplicand = 1000 * b + 100 * c + 10 * d + e;
    const int product = a * multiplicand;
    if (isPandigital(a, b, c, d, e, product)) std::printf("%d x %d = %d\n", a, multiplicand, product);
}

void twoByThree(int a, int b, int c, int d, int e) {
    const int multiplier = 10 * a + b;
    const int multiplicand = 100 * c + 10 * d + e;
    const int product = multiplier * multiplicand;
    if (isPandigital(a, b, c, d, e, product))
        std::printf("%d x %d = %d\n", multiplier, multiplicand, product);
}

}  // namespace

int main() {
    // Every ordered choice of five distinct digits, in lexicographic order.
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) {
            if (j == i) continue;
            for (int k = 1; k <= 9; ++k) {
                if (k == i || k == j) continue;
                for (int l = 1; l <= 9; ++l) {
                    if (l == i || l == j || l == k) continue;
                    for (int m = 1; m <= 9; ++m) {
                        if (m == i || m == j || m == k || m == l) continue;
                        oneByFour(i, j, k, l, m);
                        twoByThree(i, j, k, l, m);
                    }
                }
            }
        }
    return 0;
}
