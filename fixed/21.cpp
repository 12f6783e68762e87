// Amicable numbers up to 10000: each with its partner, then their sum.
#include <array>
#include <cstdio>

namespace {

constexpr int limit = 10000;

// Entry n: the sum of the divisors of n below n, 1 always counted (so entry 1
// holds 1); entry 0 holds 0.
std::array<int, limit + 1> sumOfDivisors{};

void findSumOfProperDivisors() {
    sumOfDivisors[0] = 0;
    for (int i = 1; i <= limit; ++i) {
        int sumOfDivisorsOfI = 1;
        for (int j = 2; j * j <= i; ++j) {
            if (j * j == i)
                sumOfDivisorsOfI += j;
            else if (i % j == 0)
                sumOfDivisorsOfI += j + i / j;
        }
        sumOfDivisors[i] = sumOfDivisorsOfI;
    }
}

// Prints every amicable number with its partner, so each pair twice, and
// returns their sum. A partner beyond the table is never looked up.
int sumOfAmicable() {
    int sum = 0;
    for (int i = 1; i <= limit; ++i) {
        const int value = sumOfDivisors[i];
        if (value <= limit && value != i && sumOfDivisors[value] == i) {
            sum += i;
            std::printf("%d, %d\n", i, value);
        }
    }
    return sum;
}

}  // namespace

int main() {
    findSumOfProperDivisors();
    std::printf("%d\n", sumOfAmicable());
    return 0;
}
