// How many fractions n/d with d from 2 to 12000 lie strictly between 1/3 and
// 1/2 in lowest terms, tested with exact rationals.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "frame.hpp"
#include "integer.hpp"
#include "rational.hpp"
#include "show.hpp"

namespace {

const Rational oneThird(1, 3);
const Rational oneHalf(1, 2);

// The numerators n, in order, with 1/3 < n/d < 1/2 and n/d already in lowest
// terms; each test is made only when the one before it held.
std::vector<Integer> reducedBetweenFilter(const Integer& d, const std::vector<Integer>& numerators) {
    std::vector<Integer> kept;
    kept.reserve(numerators.size());
    for (const Integer& n : numerators) {
        const Rational fraction(n, d);
        if (fraction > oneThird && fraction < oneHalf && fraction.denominator() == d) kept.push_back(n);
    }
    return kept;
}

// The numerators kept from ceiling(d/3) to floor(d/2), both ends included.
std::int64_t countReducedBetween(const Integer& d) {
    const Integer lo = ceilingOf(Rational(d, 3));
    const Integer hi = floorOf(Rational(d, 2));
    std::vector<Integer> numerators;
    if (lo <= hi) numerators.reserve(static_cast<std::size_t>((hi - lo).toInt64()) + 1);
    for (Integer n = lo; n <= hi; n += 1) numerators.push_back(n);
    return static_cast<std::int64_t>(reducedBetweenFilter(d, numerators).size());
}

std::int64_t fractionsBetweenCount() {
    std::int64_t total = 0;
    for (Integer d = 2; d <= 12000; d += 1) total += countReducedBetween(d);
    return total;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(fractionsBetweenCount())); });
}
