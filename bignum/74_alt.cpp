// How many starts from 3 to 1000000 have a digit-factorial chain of exactly
// sixty distinct terms, walking each chain afresh to a member of its loop.
#include <array>
#include <cstdint>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// d! for a digit d: d is compared with 0, 1, ..., 9 in turn, and the first
// equal one gives the value.
Integer digitFactorial(const Integer& d) {
    if (d == 0) return 1;
    if (d == 1) return 1;
    if (d == 2) return 2;
    if (d == 3) return 6;
    if (d == 4) return 24;
    if (d == 5) return 120;
    if (d == 6) return 720;
    if (d == 7) return 5040;
    if (d == 8) return 40320;
    if (d == 9) return 362880;
    failNoAlternative("74_alt:(4,20)-(14,15)");
}

// The sum of the factorials of the decimal digits of n >= 0.
Integer digitFactorialSum(const Integer& n) {
    Integer sum = 0;
    for (const char digit : n.toString()) sum += digitFactorial(digit - '0');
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
