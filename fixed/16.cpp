// 2 to the power 1000 by 1000 doublings of a decimal digit array: its digit
// count, its digits and their sum.
#include <cstdio>
#include <vector>

int main() {
    std::vector<unsigned char> num{1};  // one digit per byte, units first
    int len = 1;
    for (int step = 0; step < 1000; ++step) {
        // A top digit of 5 or more carries out of the top when doubled.
        if (num[len - 1] > 4) {
            ++len;
            num.push_back(0);
        }
        int carry = 0;
        for (int j = 0; j < len; ++j) {
            const int new_carry = (2 * num[j]) / 10;
            num[j] = static_cast<unsigned char>(carry + (2 * num[j]) % 10);
            carry = new_carry;
        }
    }
    std::printf("Length: %d\n", len);
    int sum = 0;
    for (int i = 0; i < len; ++i) {
        std::printf("%d", num[len - 1 - i]);
        sum += num[i];
    }
    num = {};
    std::printf("\nSum: %d\n", sum);
    return 0;
}
