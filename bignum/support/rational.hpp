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
    Rational(Integer numerator, Integer denominator);

    const Integer& numerator() const noexcept { return numerator_; }
    const Integer& denominator() const noexcept { return denominator_; }

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    Rational operator-() const;

    friend bool operator==(const Rational& a, const Rational& b) noexcept = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    struct InLowestTerms {};
    Rational(Integer numerator, Integer denominator, InLowestTerms) noexcept
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}

    Integer numerator_;
    Integer denominator_;
};

Integer floorOf(const Rational& x);
Integer ceilingOf(const Rational& x);
