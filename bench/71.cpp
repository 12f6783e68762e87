// The fraction closest below 3/7 with denominator 8 to 10^6, beside the same
// scan with int64_t rationals.
#define main program_main
#include "bignum/71.cpp"
#undef main

#include "rational_twin.hpp"
#include "twin.hpp"

namespace {

const twin::Rational twinThreeSevenths(3, 7);

// The largest numerator that keeps n / d at or below 3/7: d = 8 gives 24 / 7 = 3, so 3/8. A
// multiple of 7 gives exactly 3/7.
twin::Rational twinBestFractionForDenominator(std::int64_t d) { return {twin::floorDiv(3 * d, 7), d}; }

twin::Rational twinCloserBelowThreeSevenths(const twin::Rational& x, const twin::Rational& acc) {
    // The strict first test drops 3/7 itself. On equal distance acc stays.
    if (x < twinThreeSevenths && twinThreeSevenths - x < twinThreeSevenths - acc) return x;
    return acc;
}

twin::Rational twinLeftNeighbourOfThreeSevenths() {
    // 0/1 lies below 3/7, so the first distance compared is already a positive one.
    twin::Rational best(0, 1);
    for (std::int64_t d = 1000000; d >= 8; d -= 1)
        best = twinCloserBelowThreeSevenths(twinBestFractionForDenominator(d), best);
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"leftNeighbourOfThreeSevenths", twin::answering("program", leftNeighbourOfThreeSevenths, Rational(428570, 999997)),
                       twin::answering("twin", twinLeftNeighbourOfThreeSevenths, twin::Rational(428570, 999997))}});
}
