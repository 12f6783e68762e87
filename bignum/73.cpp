// How many fractions n/d with d from 2 to 12000 lie strictly between 1/3 and
// 1/2 in lowest terms, tested with exact rationals.
#include <cstdint>
#include <utility>

#include "frame.hpp"
#include "integer.hpp"
#include "rational.hpp"
#include "show.hpp"

namespace {

const Rational oneThird(1, 3);
const Rational oneHalf(1, 2);

// The numerators lo, lo + 1, ..., hi, made one at a time as they are read.
class NumeratorRange {
public:
    class Iterator {
    public:
        explicit Iterator(Integer n) : n_(std::move(n)) {}
        const Integer& operator*() const noexcept { return n_; }
        Iterator& operator++() {
            n_ += 1;
            return *this;
        }
        friend bool operator==(const Iterator&, const Iterator&) noexcept = default;

    private:
        Integer n_;
    };

    NumeratorRange(const Integer& lo, const Integer& hi) : lo_(lo), end_(hi < lo ? lo : hi + 1) {}
    Iterator begin() const { return lo_; }
    Iterator end() const { return end_; }

private:
    Iterator lo_;
    Iterator end_;
};

// Hands keep the numerators n of the list, in order, with 1/3 < n/d < 1/2
// and n/d already in lowest terms; each test is made only when the one
// before it held.
template <class Numerators, class Keep>
void reducedBetweenFilter(const Integer& d, const Numerators& numerators, Keep&& keep) {
    for (const Integer& n : numerators) {
        const Rational fraction(n, d);
        if (fraction > oneThird && fraction < oneHalf && fraction.denominator() == d) keep(n);
    }
}

// The numerators kept from ceiling(d/3) to floor(d/2), both ends included.
std::int64_t countReducedBetween(const Integer& d) {
    std::int64_t count = 0;
    reducedBetweenFilter(d, NumeratorRange(ceilingOf(Rational(d, 3)), floorOf(Rational(d, 2))),
                         [&count](const Integer&) { ++count; });
    return count;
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
