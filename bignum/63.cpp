// How many powers x^n with a base x from 1 to 9 have exactly n decimal digits,
// the digit count taken from a double-precision logarithm.
#include <cmath>
#include <vector>

#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// 1 + floor(log(y) / log(10.0)) equals n, where y is x^n as a double; the
// quotient of two natural logarithms is the value tested.
bool powerHasExponentDigits(const Integer& x, const Integer& n) {
    const double y = pow(x, static_cast<unsigned long>(n.toInt64())).toDouble();
    const double logarithm = std::log(y) / std::log(10.0);
    return 1 + floorOf(logarithm) == n;
}

// 1, 2, 3, ... as long as the power of 9 passes; the first failure ends the list.
const std::vector<Integer>& exponents() {
    static const std::vector<Integer> list = [] {
        std::vector<Integer> kept;
        for (Integer n = 1; powerHasExponentDigits(9, n); n += 1) kept.push_back(n);
        return kept;
    }();
    return list;
}

Integer countForBase(const Integer& x) {
    Integer count = 0;
    for (const Integer& n : exponents())
        if (powerHasExponentDigits(x, n)) count += 1;
    return count;
}

Integer nDigitPowerCount() {
    Integer total = 0;
    for (Integer x = 1; x <= 9; x += 1) total += countForBase(x);
    return total;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(nDigitPowerCount())); });
}
