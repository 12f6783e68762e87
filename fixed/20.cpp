// 100 factorial in a decimal digit array sized in advance: its digits, units
// first, and their sum.
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The digit count of n! by Stirling's estimate of its base-10 logarithm
// (2π and ln 10 written out).
int getFactorialDigits(double n) {
    const double t = 0.5 * std::log(6.283185307179586 * n);
    const double r = (std::log(n) * n + t - n) / 2.302585092994046;
    return static_cast<int>(std::ceil(r));
}

}  // namespace

int main() {
    const int len = getFactorialDigits(100.0);
    std::vector<unsigned char> num(len, 0);  // one digit per byte, units first
    num[0] = 1;
    for (int i = 1; i <= 100; ++i) {
        int carry = 0;
        for (int j = 0; j < len; ++j) {
            const int t = num[j] * i + carry;
            num[j] = static_cast<unsigned char>(t % 10);
            carry = t / 10;
        }
        // The size is exact, so no carry is left over the top.
    }
    int sum = 0;
    for (int i = 0; i < len; ++i) {
        sum += num[i];
        std::printf("%d", num[i]);
    }
    num = {};
    std::printf("\n%d\n", sum);
    return 0;
}
