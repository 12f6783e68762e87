// How many starts from 3 to 1000000 have a digit-factorial chain of exactly
// sixty distinct terms, walking each chain afresh to a member of its loop.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// d! for d = 0, 1, ..., 9, at index d.
constexpr std::array<std::int64_t, 10> digitFactorials{1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};

// d! for a digit d: a case analysis with one alternative for each of 0, 1,
// ..., 9, tried in that order. At most one of them equals d, and only an
// inline d from 0 to 9 matches, so the value is read at index d.
Integer digitFactorial(const Integer& d) {
    if (!d.fitsInt64() || d.toInt64() < 0 || d.toInt64() > 9) failNoAlternative("74_alt:(4,20)-(14,15)");
    return digitFactorials[static_cast<std::size_t>(d.toInt64())];
}

// The sum of the factorials of the decimal digits of n >= 0. The digits are
// taken by repeated division by 10, which gives those of the decimal text
// (0 has the one digit 0) without forming it; the order of the terms does
// not change the sum.
Integer digitFactorialSum(const Integer& n) {
    Integer sum = 0;
    Integer rest = n;
    do {
        auto [quotient, digit] = quotRem(rest, 10);
        sum += digitFactorial(digit);
        rest = std::move(quotient);
    } while (rest > 0);
    return sum;
}

// The loop members, each list with the amount that it adds. They are
// literals, compared with a term as Integers.
constexpr std::array<std::int64_t, 3> addThree{169, 363601, 1454};
constexpr std::array<std::int64_t, 4> addTwo{871, 872, 45361, 45362};
constexpr std::array<std::int64_t, 4> addOne{1, 2, 145, 40585};

// Whether n is one of the members, compared in their order.
template <std::size_t N>
bool isOneOf(const Integer& n, const std::array<std::int64_t, N>& members) {
    for (const std::int64_t member : members)
        if (n == Integer(member)) return true;
    return false;
}

// acc plus 1 for each term after n before the first loop member, plus that
// member's loop length.
Integer walkChain(const Integer& n, Integer acc) {
    Integer term = n;
    for (;;) {
        term = digitFactorialSum(term);
        if (isOneOf(term, addThree)) return acc + 3;
        if (isOneOf(term, addTwo)) return acc + 2;
        if (isOneOf(term, addOne)) return acc + 1;
        acc += 1;
    }
}

Integer sixtyTermChains() {
    Integer count = 0;
    for (Integer start = 3; start <= 1000000; start += 1)
        if (walkChain(start, 1) == 60) count += 1;
    return count;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(sixtyTermChains())); });
}
