// The even n up to 10^6 with the largest n / phi(n), beside the same search
// with int64_t candidates and primes.
#define main program_main
#include "bignum/69.cpp"
#undef main

#include <utility>

#include "factor_twin.hpp"
#include "twin.hpp"

namespace {

// n / phi(n) is the product of p / (p - 1) over the distinct primes of n, so exponents play no
// part: 6 and 12 both give 2 * 1.5 = 3.
double twinTotientRatio(std::int64_t n) {
    const twin::FactorList factors = twin::factorise(n);
    double acc = 1.0;
    // Runs from the largest prime to the smallest. The order matters because rounding depends on
    // it and main compares the double exactly.
    for (int i = factors.size - 1; i >= 0; --i) {
        const double p = static_cast<double>(factors.items[static_cast<std::size_t>(i)].prime);
        acc = (p / (p - 1.0)) * acc;
    }
    return acc;
}

std::pair<std::int64_t, double> twinMaxTotientRatio() {
    std::int64_t bestN = 2;
    double bestRatio = twinTotientRatio(2);
    for (std::int64_t n = 4; n <= 1000000; n += 2) {
        // With >= a tie goes to the later n, as when 12 replaces 6.
        if (const double ratio = twinTotientRatio(n); ratio >= bestRatio) {
            bestN = n;
            bestRatio = ratio;
        }
    }
    return {bestN, bestRatio};
}

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"maxTotientRatio", twin::answering("program", maxTotientRatio, ScoredCandidate(510510, 5.539388020833334)),
                       twin::answering("twin", twinMaxTotientRatio, std::pair<std::int64_t, double>(510510, 5.539388020833334))}});
}
