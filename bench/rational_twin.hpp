// The int64_t twin of the exact rationals: the same lowest terms, the same
// binary gcd, the same cross multiplication, and differences reduced only by
// the common factor of the denominators, without overflow checks.
#pragma once

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdint>

namespace twin {

inline std::uint64_t binaryGcd(std::uint64_t a, std::uint64_t b) {
    // The zero cases must leave early, because countr_zero of 0 is 64 and shifting by that is
    // undefined.
    if (a == 0) return b;
    if (b == 0) return a;
    const int shift = std::countr_zero(a | b);
    int aZeros = std::countr_zero(a);
    b >>= std::countr_zero(b);
    // b is odd at the top of each round and a becomes odd by the shift, so their difference is
    // even and a keeps shrinking. For 12 and 18 the shared shift is 1, the pair goes 3, 9, then 3,
    // 3, and 3 << 1 gives 6.
    while (a != 0) {
        a >>= aZeros;
        const std::int64_t difference = static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a);
        // A negative number has as many trailing zeros as its magnitude, so the sign can wait.
        aZeros = std::countr_zero(static_cast<std::uint64_t>(difference));
        b = std::min(a, b);
        a = static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
    }
    return b << shift;
}

inline std::int64_t gcd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(binaryGcd(static_cast<std::uint64_t>(a < 0 ? -a : a),
                                               static_cast<std::uint64_t>(b < 0 ? -b : b)));
}

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    // Division truncates toward zero, so a remainder whose sign differs from b's takes one off: -7
    // over 2 gives -3, then -4.
    return a % b != 0 && (a % b < 0) != (b < 0) ? q - 1 : q;
}

struct Rational {
    std::int64_t numerator;
    std::int64_t denominator;

    Rational(std::int64_t n, std::int64_t d) {
        const std::int64_t divisor = gcd(n, d);
        if (divisor != 1) {
            n /= divisor;
            d /= divisor;
        }
        // The sign moves to the numerator. The cross multiplication in the ordering relies on
        // positive denominators.
        if (d < 0) {
            n = -n;
            d = -d;
        }
        numerator = n;
        denominator = d;
    }

    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
        return a.numerator * b.denominator <=> b.numerator * a.denominator;
    }
    friend Rational operator-(const Rational& a, const Rational& b) {
        const std::int64_t common = gcd(a.denominator, b.denominator);
        // With coprime denominators the difference is already in lowest terms.
        if (common == 1)
            return lowest(a.numerator * b.denominator - b.numerator * a.denominator, a.denominator * b.denominator);
        const std::int64_t difference =
            a.numerator * (b.denominator / common) - b.numerator * (a.denominator / common);
        // Only factors of common can still cancel. For 1/6 - 1/10, common is 2 and the difference
        // 5 - 3 = 2, so divisor is 2 and the result 1 / (3 * 5).
        const std::int64_t divisor = gcd(difference, common);
        return lowest(difference / divisor, (a.denominator / common) * (b.denominator / divisor));
    }

private:
    // A tag that selects the constructor which skips the gcd; its callers must pass reduced terms
    // and a positive denominator.
    struct InLowestTerms {};
    Rational(std::int64_t n, std::int64_t d, InLowestTerms) : numerator(n), denominator(d) {}
    static Rational lowest(std::int64_t n, std::int64_t d) { return Rational(n, d, InLowestTerms{}); }
};

inline std::int64_t floorOf(const Rational& x) { return floorDiv(x.numerator, x.denominator); }
// The ceiling is the negated floor of -x: for 8/3, floorDiv(-8, 3) is -3, giving 3.
inline std::int64_t ceilingOf(const Rational& x) { return -floorDiv(-x.numerator, x.denominator); }

}  // namespace twin
