// Sum of the numbers (from 10 up) equal to the sum of the factorials of their digits.
#include <array>
#include <cstdio>

namespace {

constexpr std::array<int, 10> factorial{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};

}  // namespace

int main() {
    int sum = 0;
    // 7 * 9! + 1 bounds the search; starting at 10 leaves out 1 and 2.
    for (int i = 10; i < 2540161; ++i) {
        int total = 0;
        for (int rest = i; rest > 0; rest /= 10) total += factorial[rest % 10];
        if (total == i) sum += i;
    }
    std::printf("%d\n", sum);
    return 0;
}
