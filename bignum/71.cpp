// The fraction with denominator 8 to 1000000 that lies closest below 3/7,
// in exact rationals.
#include "frame.hpp"
#include "integer.hpp"
#include "rational.hpp"
#include "show.hpp"

namespace {

const Rational threeSevenths(3, 7);

// floor(3d / 7) / d, reduced: at most 3/7, equal to it for multiples of 7.
Rational bestFractionForDenominator(const Integer& d) { return Rational(floorDiv(3 * d, 7), d); }

// x when it lies below 3/7 and strictly closer to it than acc, else acc.
const Rational& closerBelowThreeSevenths(const Rational& x, const Rational& acc) {
    if (x < threeSevenths && threeSevenths - x < threeSevenths - acc) return x;
    return acc;
}

// The candidates combined from d = 1000000 down to 8, starting from 0.
Rational leftNeighbourOfThreeSevenths() {
    Rational best = Integer(0);
    for (Integer d = 1000000; d >= 8; d -= 1)
        best = closerBelowThreeSevenths(bestFractionForDenominator(d), best);
    return best;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(leftNeighbourOfThreeSevenths())); });
}
