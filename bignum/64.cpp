// How many N from 2 to 10000 have a square root whose continued fraction has
// a period of odd length.
#include <cmath>
#include <cstdint>
#include <utility>

#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// Denominator d and offset m of the complete quotient (sqrt(N) + m) / d.
struct ExpansionState {
    Integer d;
    Integer m;
    Integer N;

    friend bool operator==(const ExpansionState&, const ExpansionState&) = default;
};

// ceiling((sqrt(N) + m) / d - 1.0) in double precision: the floor of the
// irrational quotient, with the square root taken afresh.
Integer nextPartialQuotient(const Integer& N, const Integer& m, const Integer& d) {
    return ceilingOf((std::sqrt(N.toDouble()) + m.toDouble()) / d.toDouble() - 1.0);
}

ExpansionState continuedFractionStep(const ExpansionState& state) {
    const auto& [d, m, N] = state;
    Integer nextD = floorDiv(N - m * m, d);
    const Integer a = nextPartialQuotient(N, m, nextD);
    Integer nextM = nextD * a - m;
    return {std::move(nextD), std::move(nextM), N};
}

// The period counts the states before the start state comes back, plus one;
// perfect squares have none.
bool hasOddPeriod(const Integer& N) {
    const Integer a0 = floorOf(std::sqrt(N.toDouble()));
    if (a0 * a0 == N) return false;
    const ExpansionState start{1, a0, N};
    std::int64_t before = 0;
    for (ExpansionState state = continuedFractionStep(start); state != start;
         state = continuedFractionStep(state))
        ++before;
    const std::int64_t period = before + 1;
    return period % 2 == 1;
}

std::int64_t oddPeriodCount() {
    std::int64_t count = 0;
    for (Integer N = 2; N <= 10000; N += 1)
        if (hasOddPeriod(N)) ++count;
    return count;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(oddPeriodCount())); });
}
