// Signed integers of unbounded size. Values that fit in 64 bits are held
// inline and computed with overflow-checked machine arithmetic; a result that
// leaves that range moves to a GMP integer, and a GMP result that fits moves
// back.
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

class Integer {
public:
    Integer() noexcept : small_(0) {}
    // Implicit from every signed integer type; doubles go through floorOf / ceilingOf.
    template <std::signed_integral T>
    Integer(T value) noexcept : small_(static_cast<std::int64_t>(value)) {}
    explicit Integer(mpz_srcptr value);

    Integer(const Integer& other);
    Integer(Integer&& other) noexcept;
    Integer& operator=(const Integer& other);
    Integer& operator=(Integer&& other) noexcept;
    ~Integer();

    Integer& operator+=(const Integer& rhs);
    Integer& operator-=(const Integer& rhs);
    Integer& operator*=(const Integer& rhs);
    Integer operator-() const;

    friend Integer operator+(Integer lhs, const Integer& rhs) { return lhs += rhs; }
    friend Integer operator-(Integer lhs, const Integer& rhs) { return lhs -= rhs; }
    friend Integer operator*(Integer lhs, const Integer& rhs) { return lhs *= rhs; }

    friend bool operator==(const Integer& lhs, const Integer& rhs) noexcept;
    friend std::strong_ordering operator<=>(const Integer& lhs, const Integer& rhs) noexcept;

    int sign() const noexcept;             // -1, 0 or 1
    bool fitsInt64() const noexcept;
    std::int64_t toInt64() const noexcept;  // the value modulo 2^64, as two's complement
    // Nearest double for a value that fits in 64 bits, truncation toward
    // zero beyond.
    double toDouble() const noexcept;
    std::string toString() const;  // decimal, "-" before a negative value
    void copyTo(mpz_ptr out) const;  // out must be initialised

private:
    bool isBig() const noexcept { return big_ != nullptr; }

    std::int64_t small_ = 0;
    mpz_ptr big_ = nullptr;  // owned; set only when the value does not fit in 64 bits
};

// Division fails with "divide by zero" when the divisor is 0.
Integer quot(const Integer& a, const Integer& b);       // truncating toward zero
Integer rem(const Integer& a, const Integer& b);        // sign of a
Integer floorDiv(const Integer& a, const Integer& b);   // rounding toward minus infinity
Integer floorMod(const Integer& a, const Integer& b);   // sign of b
std::pair<Integer, Integer> quotRem(const Integer& a, const Integer& b);
std::pair<Integer, Integer> divMod(const Integer& a, const Integer& b);

Integer gcd(const Integer& a, const Integer& b);  // non-negative
Integer abs(const Integer& a);
Integer pow(const Integer& base, unsigned long exponent);

// The exact integer value of the floor and the ceiling of a finite double.
Integer floorOf(double x);
Integer ceilingOf(double x);
