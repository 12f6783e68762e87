// The sum of Euler's totient phi(n) over n = 2 to 1000000, exact.
#include "factorise.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// n * (p - 1) / p over the distinct primes p of n, the largest prime first.
// Each division is exact: what is left still holds every prime not yet
// applied.
Integer totient(const Integer& n) {
    const FactorList factors = factorise(n);
    Integer acc = n;
    for (auto factor = factors.rbegin(); factor != factors.rend(); ++factor) {
        acc *= factor->prime - 1;
        acc = floorDiv(acc, factor->prime);
    }
    return acc;
}

Integer totientSum() {
    Integer sum = 0;
    for (Integer n = 2; n <= 1000000; n += 1) sum += totient(n);
    return sum;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(totientSum())); });
}
