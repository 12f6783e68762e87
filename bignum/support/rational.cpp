#include "rational.hpp"

#include "failure.hpp"

Rational::Rational(Integer numerator, Integer denominator) {
    if (denominator.sign() == 0) throw Failure("divide by zero");
    const Integer divisor = gcd(numerator, denominator);
    if (divisor != Integer(1)) {
        numerator = quot(numerator, divisor);
        denominator = quot(denominator, divisor);
    }
    if (denominator.sign() < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    numerator_ = std::move(numerator);
    denominator_ = std::move(denominator);
}

Rational operator+(const Rational& a, const Rational& b) {
    return Rational(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}

Rational operator-(const Rational& a, const Rational& b) {
    return Rational(a.numerator_ * b.denominator_ - b.numerator_ * a.denominator_, a.denominator_ * b.denominator_);
}

Rational operator*(const Rational& a, const Rational& b) {
    return Rational(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_);
}

Rational Rational::operator-() const { return Rational(-numerator_, denominator_, InLowestTerms{}); }

// Both denominators are positive, so cross multiplication keeps the order.
std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return a.numerator_ * b.denominator_ <=> b.numerator_ * a.denominator_;
}

Integer floorOf(const Rational& x) { return floorDiv(x.numerator(), x.denominator()); }

Integer ceilingOf(const Rational& x) { return -floorDiv(-x.numerator(), x.denominator()); }
