// Sum of the positive integers up to 28123 that are not the sum of two
// abundant numbers.
#include <array>
#include <cstdio>

namespace {

constexpr int limit = 28123;

// Entry n: the sum of the divisors of n below n exceeds n.
std::array<bool, limit + 1> abundance{};

// Plain trial division over every candidate divisor up to i / 2.
void findAbundances() {
    for (int i = 0; i < 12; ++i) abundance[i] = false;  // 12 is the first abundant number
    for (int i = 12; i <= limit; ++i) {
        int sumOfProperDivisors = 0;
        for (int j = 1; j <= i / 2; ++j)
            if (i % j == 0) sumOfProperDivisors += j;
        abundance[i] = sumOfProperDivisors > i;
    }
}

// n = i + (n - i) with both abundant and i <= n - i; n at most limit.
bool isSumOfAbundances(int n) {
    for (int i = 12; i <= n / 2; ++i)
        if (abundance[i] && abundance[n - i]) return true;
    return false;
}

}  // namespace

int main() {
    findAbundances();
    int sumOfNotSumOfAbundances = 0;
    for (int i = 1; i <= limit; ++i)
        if (!isSumOfAbundances(i)) sumOfNotSumOfAbundances += i;
    std::printf("%d\n", sumOfNotSumOfAbundances);
    return 0;
}
