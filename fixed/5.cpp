// Smallest number divisible by every number from 1 to 20, built step by step.
#include <cstdio>

namespace {

// Greatest common divisor of two positive numbers, by trying every candidate.
int gcd(int x, int y) {
    const int min = x < y ? x : y;
    int gcd = 1;
    for (int i = 2; i <= min; ++i)
        if (x % i == 0 && y % i == 0) gcd = i;
    return gcd;
}

}  // namespace

int main() {
    int result = 1;
    for (int i = 2; i <= 20; ++i) {
        const int divisor = gcd(result, i);
        std::printf("the gcd of %d and %d is %d\n", result, i, divisor);
        result = static_cast<int>(static_cast<double>(result) * static_cast<double>(i) /
                                  static_cast<double>(divisor));
    }
    std::printf("%d\n", result);
    return 0;
}
