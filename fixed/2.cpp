// Sum of the even Fibonacci terms below four million.
#include <cstdio>

int main() {
    long prevfib = 1, currfib = 2, evenfibs = 2;
    while (currfib < 4000000) {
        const long fib = currfib + prevfib;
        prevfib = currfib;
        currfib = fib;
        if (fib % 2 == 0) evenfibs += fib;
    }
    std::printf("%ld\n", evenfibs);
    return 0;
}
