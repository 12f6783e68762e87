#include "rational.hpp"

#include "failure.hpp"

void Rational::makeDenominatorPositive() {
    if (denominator_.sign() == 0) throw Failure("divide by zero");
    numerator_ = -numerator_;
    denominator_ = -denominator_;
}

// With g the gcd of the denominators b and d, greater than 1: only a factor
// of g can divide both the cross sum over the g-reduced denominators and
// their product.
Rational Rational::sumOverCommonFactor(const Rational& a, const Rational& b, int sign, const Integer& common) {
    const Integer aRest = quot(a.denominator_, common);
    const Integer bRest = quot(b.denominator_, common);
    Integer cross = a.numerator_ * bRest;
    if (sign > 0)
        cross += b.numerator_ * aRest;
    else
        cross -= b.numerator_ * aRest;
    const Integer divisor = gcd(cross, common);
    return Rational(quot(cross, divisor), aRest * quot(b.denominator_, divisor), InLowestTerms{});
}

// a / b times c / d: a factor common to a and d, or to c and b, is all that
// can cancel.
Rational operator*(const Rational& a, const Rational& b) {
    const Integer left = gcd(a.numerator_, b.denominator_);
    const Integer right = gcd(b.numerator_, a.denominator_);
    return Rational(quot(a.numerator_, left) * quot(b.numerator_, right),
                    quot(a.denominator_, right) * quot(b.denominator_, left), Rational::InLowestTerms{});
}

Integer floorOf(const Rational& x) { return floorDiv(x.numerator(), x.denominator()); }

Integer ceilingOf(const Rational& x) { return -floorDiv(-x.numerator(), x.denominator()); }
