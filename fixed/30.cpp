// Numbers equal to the sum of the fifth powers of their digits.
#include <array>
#include <cstdio>

namespace {

constexpr std::array<int, 10> powersOfFive{0, 1, 32, 243, 1024, 3125, 7776, 16807, 32768, 59049};

}  // namespace

int main() {
    int sum = 0;
    // 354294 = 6 * 9^5 bounds every number that can equal its own digit sum;
    // starting at 200 leaves out 1.
    for (int i = 200; i <= 354294; ++i) {
        int total = 0;
        for (int rest = i; rest > 0; rest /= 10) total += powersOfFive[rest % 10];
        if (total == i) {
            sum += i;
            std::printf("%d\n", i);
        }
    }
    std::printf("sum: %d\n", sum);
    return 0;
}
