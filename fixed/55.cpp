// Numbers below 10000 that reach no palindrome within 50 reverse-and-add steps.
#include <cstdio>

namespace {

// The decimal digits of n in reverse order, as a number (0 for n <= 0).
// Some 19-digit numbers have a reversal beyond the range of long; it is
// formed in unsigned arithmetic and wraps, so it never equals n.
long reverse(long n) {
    unsigned long r = 0;
    for (; n > 0; n /= 10) r = r * 10 + static_cast<unsigned long>(n % 10);
    return static_cast<long>(r);
}

bool isPalindrome(long n) { return reverse(n) == n; }

// Whether 50 reverse-and-add steps from n reach no palindrome; n itself is
// not tested. The sum wraps modulo 2^64 once it leaves the range of long;
// only starts that never reach a palindrome get that far, and none of them
// meets one after wrapping either, so the count is the same as with exact
// arithmetic.
bool isLychrel(int n) {
    long x = n;
    bool unresolved = true;
    for (int steps = 0; unresolved && steps <= 49; ++steps) {
        x = static_cast<long>(static_cast<unsigned long>(x) + static_cast<unsigned long>(reverse(x)));
        unresolved = !isPalindrome(x);
    }
    return unresolved;
}

}  // namespace

int main() {
    int count = 0;
    for (int i = 1; i <= 9999; ++i)
        if (isLychrel(i)) ++count;
    std::printf("%d Lychrels\n", count);
    return 0;
}
