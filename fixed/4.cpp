// Largest palindrome that is a product of two 3-digit numbers.
#include <cstdio>

namespace {

// 1 when n reads the same reversed in decimal, else 0. The reversal is
// carried in 64 bits: that of a 10-digit int can pass the range of int.
int checkIfPalindromic(int n) {
    long num = n, rev = 0;
    while (num > 0) {
        rev = rev * 10 + num % 10;
        num /= 10;
    }
    return n == rev ? 1 : 0;
}

}  // namespace

int main() {
    int maxPalindrome = 0;
    for (int i = 999; i >= 100; --i) {
        for (int j = 999; j >= i; --j) {
            const int prod = i * j;
            if (checkIfPalindromic(prod) == 1 && prod > maxPalindrome) maxPalindrome = prod;
        }
    }
    std::printf("%d\n", maxPalindrome);
    return 0;
}
