// The 10001st prime.
#include <cmath>
#include <cstdio>

namespace {

// Trial division by every d up to the square root, taken anew on each test.
bool isPrime(long n) {
    for (long d = 2; std::sqrt(static_cast<double>(n)) >= static_cast<double>(d); ++d)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

int main() {
    int j = 0;
    int jthPrime = 0;
    for (long i = 2; j <= 10000; ++i) {
        if (isPrime(i)) {
            ++j;
            jthPrime = static_cast<int>(i);
        }
    }
    std::printf("%d\n", jthPrime);
    return 0;
}
