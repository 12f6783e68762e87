// Among the products n = p * q of two primes below 4000, the one whose
// t = (p - 1) * (q - 1) is a rearrangement of the digits of n with the least
// ratio n / t, printed as (n, t).
#include <algorithm>
#include <compare>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "prime_sequence.hpp"
#include "show.hpp"

namespace {

using PrimePair = std::pair<Integer, Integer>;
using Candidate = std::tuple<Integer, Integer>;  // (n, t)

// The primes below 4000, ascending, taken from the prime sequence up to the
// first one that is not below.
std::vector<Integer> primesBelowFourThousand() {
    std::vector<Integer> ps;
    PrimeSequence primes;
    for (Integer p = primes.next(); p < 4000; p = primes.next()) ps.push_back(p);
    return ps;
}

// Every ordered pair (p, q) of those primes, p = q included, with p * q
// below limit; by p ascending, then by q ascending.
std::vector<PrimePair> primePairsBelow(const Integer& limit) {
    const std::vector<Integer> ps = primesBelowFourThousand();
    std::vector<PrimePair> pairs;
    for (const Integer& p : ps)
        for (const Integer& q : ps)
            if (p * q < limit) pairs.emplace_back(p, q);
    return pairs;
}

Candidate pairProductTotient(const PrimePair& pair) {
    const auto& [p, q] = pair;
    return {p * q, (p - 1) * (q - 1)};
}

std::string sortedDigits(const Integer& x) {
    std::string digits = x.toString();
    std::sort(digits.begin(), digits.end());
    return digits;
}

// The same decimal digits with the same counts, so also the same length.
bool sameSortedDigits(const Candidate& candidate) {
    const auto& [n, t] = candidate;
    return sortedDigits(n) == sortedDigits(t);
}

// n / t against n' / t' exactly, by cross multiplication: every t is positive.
std::strong_ordering compareTotientRatio(const Candidate& a, const Candidate& b) {
    const auto& [n, t] = a;
    const auto& [otherN, otherT] = b;
    return n * otherT <=> otherN * t;
}

// The first of the candidates with the least ratio: a later one replaces the
// choice only when its ratio is strictly less.
Candidate minRatioPermutation() {
    std::vector<Candidate> kept;
    for (const PrimePair& pair : primePairsBelow(9999999))
        if (Candidate candidate = pairProductTotient(pair); sameSortedDigits(candidate))
            kept.push_back(std::move(candidate));
    return foldLeft1(kept, [](Candidate best, const Candidate& candidate) {
        return compareTotientRatio(candidate, best) < 0 ? candidate : best;
    });
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(minRatioPermutation())); });
}
