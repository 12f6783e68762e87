// The count of reduced fractions strictly between 1/3 and 1/2 with
// denominator 2 to 12000, beside the same tests with int64_t rationals.
#define main program_main
#include "bignum/73.cpp"
#undef main

#include "rational_twin.hpp"
#include "twin.hpp"

namespace {

constexpr std::int64_t expectedCount = 7295372;

const twin::Rational twinOneThird(1, 3);
const twin::Rational twinOneHalf(1, 2);

std::int64_t twinCountReducedBetween(std::int64_t d) {
    // The bounds may touch 1/3 and 1/2 themselves, so the strict comparisons below are still
    // needed. For d = 8 they are 3 and 4: 3/8 counts, while 4/8 equals one half and does not.
    const std::int64_t lo = twin::ceilingOf(twin::Rational(d, 3));
    const std::int64_t hi = twin::floorOf(twin::Rational(d, 2));
    std::int64_t count = 0;
    for (std::int64_t n = lo; n <= hi; n += 1) {
        const twin::Rational fraction(n, d);
        // The constructor reduces to lowest terms, so an unchanged denominator means that n and d
        // had no common factor.
        if (fraction > twinOneThird && fraction < twinOneHalf && fraction.denominator == d) ++count;
    }
    return count;
}

std::int64_t twinFractionsBetweenCount() {
    std::int64_t total = 0;
    for (std::int64_t d = 2; d <= 12000; d += 1) total += twinCountReducedBetween(d);
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"fractionsBetweenCount", twin::answering("program", fractionsBetweenCount, expectedCount),
                       twin::answering("twin", twinFractionsBetweenCount, expectedCount)}});
}
