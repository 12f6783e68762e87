// Product of the digits at positions 1, 10, ..., 1000000 of 123456789101112...,
// each digit found by a closed form.
#include <cmath>
#include <cstdio>

namespace {

// Digit number n, counted from 1, of the positive integers written one after another;
// -1 for a position below 1, where there is no digit.
int champernowneDigit(int n) {
    if (n < 1) return -1;
    int d = 1;       // digits per number in the current block
    long block = 9;  // digits in the block; 64-bit, as the 9-digit block has 8.1e9
    while (n > block) {
        n -= static_cast<int>(block);
        ++d;
        block = 9L * d * static_cast<int>(std::pow(10.0, d - 1));
    }
    // n is now the position within the block of d-digit numbers. The wanted digit is
    // place i (from the left) of the number at offset (n - i) / d from 10^(d - 1); i is
    // the one place in 1 to d with (n - i) % d == 0.
    const int i = (n - 1) % d + 1;
    const int q = (n - i) / (d * static_cast<int>(std::pow(10.0, d - i)));
    // Digit i of the offset written with d digits; the leading digit gains the 1 of
    // 10^(d - 1) (the offset stays below 9 * 10^(d - 1), so nothing carries).
    return q % 10 + (i == 1 ? 1 : 0);
}

}  // namespace

int main() {
    int product = 1;
    for (int n = 1; n <= 1000000; n *= 10) product *= champernowneDigit(n);
    std::printf("%d\n", product);
    return 0;
}
