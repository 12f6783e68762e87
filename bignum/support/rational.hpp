// Exact rationals: a numerator and a positive denominator in lowest terms.
#pragma once

#include <compare>
#include <utility>

#include "integer.hpp"

class Rational {
public:
    Rational() : numerator_(0), denominator_(1) {}
    Rational(Integer integer) : numerator_(std::move(integer)), denominator_(1) {}  // implicit
    // n / d reduced; fails with "divide by zero" when d is 0.
    Rational(Integer numerator, Integer denominator)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {
        if (denominator_.sign() <= 0) [[unlikely]] makeDenominatorPositive();
        cancelCommonFactor(numerator_, denominator_);
    }

    const Integer& numerator() const noexcept { return numerator_; }
    const Integer& denominator() const noexcept { return denominator_; }

    // Sums and differences are reduced only by the common factor of the
    // denominators, products only across the two fractions, so that coprime
    // operands cost no reduction at all.
    friend Rational operator+(const Rational& a, const Rational& b) { return sum(a, b, 1); }
    friend Rational operator-(const Rational& a, const Rational& b) { return sum(a, b, -1); }
    friend Rational operator*(const Rational& a, const Rational& b);
    Rational operator-() const { return Rational(-numerator_, denominator_, InLowestTerms{}); }

    friend bool operator==(const Rational& a, const Rational& b) noexcept = default;
    // Both denominators are positive, so cross multiplication keeps the order.
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
        return compareProducts(a.numerator_, b.denominator_, b.numerator_, a.denominator_);
    }

private:
    struct InLowestTerms {};
    Rational(Integer numerator, Integer denominator, InLowestTerms) noexcept
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

    // Fails for a zero denominator, negates both parts for a negative one.
    void makeDenominatorPositive();
    // a + sign * b for sign 1 or -1. When the denominators b and d are
    // coprime, the cross sum a * d + c * b is already prime to b * d.
    static Rational sum(const Rational& a, const Rational& b, int sign) {
        const Integer common = gcd(a.denominator_, b.denominator_);
        if (common != 1) return sumOverCommonFactor(a, b, sign, common);
        Integer cross = sign > 0 ? productSum(a.numerator_, b.denominator_, b.numerator_, a.denominator_)
                                 : productDifference(a.numerator_, b.denominator_, b.numerator_, a.denominator_);
        return Rational(std::move(cross), a.denominator_ * b.denominator_, InLowestTerms{});
    }
    static Rational sumOverCommonFactor(const Rational& a, const Rational& b, int sign, const Integer& common);

    Integer numerator_;
    Integer denominator_;
};

Integer floorOf(const Rational& x);
Integer ceilingOf(const Rational& x);
