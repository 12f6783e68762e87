// The even n up to 1000000 with the largest n / phi(n), printed with that
// ratio, a product of p / (p - 1) over the distinct primes p of n in double
// precision.
#include <tuple>

#include "factorise.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

using ScoredCandidate = std::tuple<Integer, double>;

// f(p) * (the fold of the factors after it), 1.0 past the last: the right
// fold itself. The product of the factors that follow comes back in a
// register, so the chain of multiplications never waits on memory.
double ratioFold(const PrimePower* factor, const PrimePower* end) {
    if (factor == end) return 1.0;
    const double p = factor->prime.toDouble();
    return (p / (p - 1.0)) * ratioFold(factor + 1, end);
}

// f(p1) * (f(p2) * (... * (f(pk) * 1.0))) with f(p) = p / (p - 1.0) over the
// ascending primes of n: the largest prime's factor goes in first, which
// decides the last bits of the product.
double totientRatio(const Integer& n) {
    const FactorList factors = factorise(n);
    return ratioFold(factors.begin(), factors.end());
}

// The even candidates 2, 4, ..., limit (at least 2) in ascending order; a
// ratio greater than or equal to the best so far replaces it, so the last of
// equal greatest ratios wins.
ScoredCandidate maxTotientRatioUpTo(const Integer& limit) {
    Integer bestN = 2;
    double bestRatio = totientRatio(2);
    for (Integer n = 4; n <= limit; n += 2) {
        if (const double ratio = totientRatio(n); ratio >= bestRatio) {
            bestN = n;
            bestRatio = ratio;
        }
    }
    return {bestN, bestRatio};
}

ScoredCandidate maxTotientRatio() { return maxTotientRatioUpTo(1000000); }

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(maxTotientRatio())); });
}
