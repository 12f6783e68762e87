// The side of the square number spiral at which the share of primes on its
// diagonals first drops to 10 % or below.
#include <cstdio>

namespace {

bool isPrime(int n) {
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

int main() {
    // The 7×7 spiral: 13 diagonal numbers, 8 of them prime.
    int side = 7;
    int diagonals = 13;
    int primes = 8;
    while (static_cast<double>(primes) / static_cast<double>(diagonals) > 0.1) {
        side += 2;
        diagonals += 4;
        // The four corners of the new ring, the square side·side first.
        for (int i = 0; i < 4; ++i)
            if (isPrime(side * side - i * (side - 1))) ++primes;
    }
    std::printf("side length: %d\n", side);
    return 0;
}
