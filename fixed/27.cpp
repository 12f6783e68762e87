// The quadratic n² + a·n + b (|a| < 1000, |b| ≤ 1000) with the longest run
// of primes from n = 0.
#include <cstdio>
#include <vector>

namespace {

// Flags 0 to 1997002 = 2·999² + 1000, the largest |n² + a·n + b| reachable.
std::vector<unsigned char> primeTable;

int isPrime(int x) {
    if (x < 10) return x == 2 || x == 3 || x == 5 || x == 7 ? 1 : 0;
    switch (x % 10) {  // even, or a multiple of 5
        case 0: case 2: case 4: case 5: case 6: case 8: return 0;
        default: break;
    }
    for (int d = 3; d * d <= x; d += 2)
        if (x % d == 0) return 0;
    return 1;
}

void findPrimes(int len) {
    primeTable.resize(static_cast<std::size_t>(len) + 1);
    for (int i = 0; i <= len; ++i) primeTable[i] = static_cast<unsigned char>(isPrime(i));
}

// The run length of primes (by absolute value) from n = 0; never more than b,
// so a b of 0 or below gives 0.
int numOfPrimes(int a, int b) {
    int n = 0;
    for (; n < b; ++n) {
        int v = n * (a + n) + b;
        if (v < 0) v = -v;
        if (primeTable[v] != 1) return n;
    }
    return n;
}

}  // namespace

int main() {
    findPrimes(1997002);
    int bestLength = 0, bestA = 0, bestB = 0;
    for (int a = 0; a <= 999; ++a) {
        for (int b = 0; b <= 1000; ++b) {
            if (primeTable[b] == 0) continue;
            const int candidates[4][2] = {{a, b}, {a, -b}, {-a, b}, {-a, -b}};
            for (const auto& [ca, cb] : candidates) {
                const int n = numOfPrimes(ca, cb);
                if (n > bestLength) {
                    bestLength = n;
                    bestA = ca;
                    bestB = cb;
                }
            }
        }
    }
    std::printf("a: %d, b: %d, n: %d, a*b: %d", bestA, bestB, bestLength, bestA * bestB);
    return 0;
}
