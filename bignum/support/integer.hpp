// Signed integers of unbounded size. Values that fit in 64 bits are held
// inline and computed with overflow-checked machine arithmetic; a result that
// leaves that range moves to a GMP integer, and a GMP result that fits moves
// back. So a value has exactly one representation: inline when it fits in
// 64 bits, GMP otherwise.
#pragma once

#include <gmp.h>

#include <algorithm>
#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

class Integer {
public:
    Integer() noexcept : small_(0) {}
    // Implicit from every signed integer type; doubles go through floorOf / ceilingOf.
    template <std::signed_integral T>
    Integer(T value) noexcept : small_(static_cast<std::int64_t>(value)) {}
    explicit Integer(mpz_srcptr value);

    Integer(const Integer& other) : small_(other.small_) {
        if (other.big_) big_ = cloneBig(other.big_);
    }
    Integer(Integer&& other) noexcept : small_(other.small_), big_(std::exchange(other.big_, nullptr)) {}
    Integer& operator=(const Integer& other) {
        if (other.big_) {
            big_ = assignBig(big_, other.big_);
        } else {
            releaseBig();
            small_ = other.small_;
        }
        return *this;
    }
    Integer& operator=(Integer&& other) noexcept {
        if (this != &other) {
            releaseBig();
            small_ = other.small_;
            big_ = std::exchange(other.big_, nullptr);
        }
        return *this;
    }
    ~Integer() { releaseBig(); }

    Integer& operator+=(const Integer& rhs) {
        std::int64_t result;
        if (big_ || rhs.big_ || __builtin_add_overflow(small_, rhs.small_, &result)) [[unlikely]]
            take(combineBig(raw(), rhs.raw(), &mpz_add));
        else
            small_ = result;
        return *this;
    }
    Integer& operator-=(const Integer& rhs) {
        std::int64_t result;
        if (big_ || rhs.big_ || __builtin_sub_overflow(small_, rhs.small_, &result)) [[unlikely]]
            take(combineBig(raw(), rhs.raw(), &mpz_sub));
        else
            small_ = result;
        return *this;
    }
    Integer& operator*=(const Integer& rhs) {
        std::int64_t result;
        if (big_ || rhs.big_ || __builtin_mul_overflow(small_, rhs.small_, &result)) [[unlikely]]
            take(combineBig(raw(), rhs.raw(), &mpz_mul));
        else
            small_ = result;
        return *this;
    }
    Integer operator-() const {
        if (big_ || small_ == std::numeric_limits<std::int64_t>::min()) [[unlikely]] return Integer(negateBig(raw()));
        return Integer(-small_);
    }

    friend Integer operator+(Integer lhs, const Integer& rhs) {
        lhs += rhs;
        return lhs;
    }
    friend Integer operator-(Integer lhs, const Integer& rhs) {
        lhs -= rhs;
        return lhs;
    }
    friend Integer operator*(Integer lhs, const Integer& rhs) {
        lhs *= rhs;
        return lhs;
    }

    // Equal values have the same representation, so a GMP value never
    // equals an inline one.
    friend bool operator==(const Integer& lhs, const Integer& rhs) noexcept {
        if (!lhs.big_ || !rhs.big_) return lhs.big_ == rhs.big_ && lhs.small_ == rhs.small_;
        return mpz_cmp(lhs.big_, rhs.big_) == 0;
    }
    friend std::strong_ordering operator<=>(const Integer& lhs, const Integer& rhs) noexcept {
        if (lhs.big_ || rhs.big_) [[unlikely]] return compareBig(lhs.raw(), rhs.raw()) <=> 0;
        return lhs.small_ <=> rhs.small_;
    }
    // The relations on their own, so that two inline values take one machine
    // comparison (a three-way result tested against 0 takes two branches,
    // which an ordered map's descent cannot predict).
    friend bool operator<(const Integer& lhs, const Integer& rhs) noexcept {
        if (lhs.big_ || rhs.big_) [[unlikely]] return compareBig(lhs.raw(), rhs.raw()) < 0;
        return lhs.small_ < rhs.small_;
    }
    friend bool operator>(const Integer& lhs, const Integer& rhs) noexcept { return rhs < lhs; }
    friend bool operator<=(const Integer& lhs, const Integer& rhs) noexcept { return !(rhs < lhs); }
    friend bool operator>=(const Integer& lhs, const Integer& rhs) noexcept { return !(lhs < rhs); }

    int sign() const noexcept {  // -1, 0 or 1
        if (big_) return mpz_sgn(big_);
        return (small_ > 0) - (small_ < 0);
    }
    bool fitsInt64() const noexcept { return !big_; }
    std::int64_t toInt64() const noexcept {  // the value modulo 2^64, as two's complement
        return big_ ? lowBits(big_) : small_;
    }
    // Nearest double for a value that fits in 64 bits, truncation toward
    // zero beyond.
    double toDouble() const noexcept { return big_ ? mpz_get_d(big_) : static_cast<double>(small_); }
    std::string toString() const;  // decimal, "-" before a negative value
    void copyTo(mpz_ptr out) const;  // out must be initialised

    friend Integer quot(const Integer& a, const Integer& b);
    friend Integer rem(const Integer& a, const Integer& b);
    friend Integer floorDiv(const Integer& a, const Integer& b);
    friend Integer floorMod(const Integer& a, const Integer& b);
    friend std::pair<Integer, Integer> quotRem(const Integer& a, const Integer& b);
    friend std::pair<Integer, Integer> divMod(const Integer& a, const Integer& b);
    friend Integer gcd(const Integer& a, const Integer& b);
    friend void cancelCommonFactor(Integer& a, Integer& b);
    friend std::strong_ordering compareProducts(const Integer& a, const Integer& b, const Integer& c,
                                                const Integer& d);
    friend Integer productSum(const Integer& a, const Integer& b, const Integer& c, const Integer& d);
    friend Integer productDifference(const Integer& a, const Integer& b, const Integer& c, const Integer& d);
    friend Integer pow(const Integer& base, unsigned long exponent);
    friend Integer floorOf(double x);
    friend Integer ceilingOf(double x);

private:
    // The two fields by value, so that the out-of-line paths below take and
    // give values in registers and the fast paths keep theirs there too.
    struct Raw {
        std::int64_t small;
        mpz_ptr big;
    };
    struct RawPair {
        Raw first;
        Raw second;
    };
    struct Operand;
    enum class Rounding { truncate, floor };

    static std::uint64_t magnitude(std::int64_t value) noexcept {
        const auto bits = static_cast<std::uint64_t>(value);
        return value < 0 ? 0 - bits : bits;
    }
    // Binary gcd of two magnitudes of 64-bit values (each at most 2^63). Once
    // their factors of two are out, both are odd and below 2^63, so their
    // signed difference cannot overflow; taking the next shift from the
    // difference keeps the loop free of hard-to-predict branches.
    static std::uint64_t binaryGcd(std::uint64_t a, std::uint64_t b) noexcept {
        if (a == 0) return b;
        if (b == 0) return a;
        const int shift = std::countr_zero(a | b);
        int aZeros = std::countr_zero(a);
        b >>= std::countr_zero(b);
        while (a != 0) {
            a >>= aZeros;
            const std::int64_t difference = static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a);
            aZeros = std::countr_zero(static_cast<std::uint64_t>(difference));
            b = std::min(a, b);
            a = static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
        }
        return b << shift;
    }
    // The gcd of two inline values in machine arithmetic, unless it is 2^63
    // (the most negative value with itself or with 0) or a value is in GMP.
    static std::optional<std::int64_t> machineGcd(const Integer& a, const Integer& b) noexcept {
        if (a.big_ || b.big_) return std::nullopt;
        const std::uint64_t divisor = binaryGcd(magnitude(a.small_), magnitude(b.small_));
        if (divisor > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(divisor);
    }

    // A product of two inline values is exact in 128 bits.
    using Wide = __int128;
    static Wide wideProduct(const Integer& a, const Integer& b) noexcept { return Wide{a.small_} * b.small_; }
    static bool allInline(const Integer& a, const Integer& b, const Integer& c, const Integer& d) noexcept {
        return !(a.big_ || b.big_ || c.big_ || d.big_);
    }
    // Whether a 128-bit value fits in 64 bits.
    static bool fitsInline(Wide value) noexcept { return value == static_cast<std::int64_t>(value); }

    explicit Integer(Raw owned) noexcept : small_(owned.small), big_(owned.big) {}
    Raw raw() const noexcept { return {small_, big_}; }
    // Replaces the value by a result that consumed the current GMP part.
    void take(Raw result) noexcept {
        small_ = result.small;
        big_ = result.big;
    }
    void releaseBig() noexcept {
        if (big_) destroyBig(std::exchange(big_, nullptr));
    }

    // Takes ownership of a heap GMP value and moves it inline when it fits.
    static Raw normalise(mpz_ptr owned) noexcept;
    static mpz_ptr cloneBig(mpz_srcptr value);
    static void destroyBig(mpz_ptr value) noexcept;
    // target (null when inline) set to value; returns the GMP value that holds it.
    static mpz_ptr assignBig(mpz_ptr target, mpz_srcptr value);
    static std::int64_t lowBits(mpz_srcptr value) noexcept;
    static int compareBig(Raw lhs, Raw rhs) noexcept;
    // lhs op rhs in GMP arithmetic. The GMP part of lhs, when it has one, is
    // consumed: it holds the result or is freed.
    static Raw combineBig(Raw lhs, Raw rhs, void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr));
    static Raw negateBig(Raw value);
    // The gcd in GMP arithmetic: a GMP operand, or a result of 2^63.
    static Raw gcdBig(Raw a, Raw b);
    static void cancelCommonFactorBig(Integer& a, Integer& b);
    // The fallbacks of compareProducts, productSum and productDifference, in
    // Integer arithmetic.
    static std::strong_ordering compareProductsBig(const Integer& a, const Integer& b, const Integer& c,
                                                   const Integer& d);
    static Integer productSumBig(const Integer& a, const Integer& b, const Integer& c, const Integer& d);
    static Integer productDifferenceBig(const Integer& a, const Integer& b, const Integer& c, const Integer& d);
    // Machine division serves when both are inline and the divisor is
    // neither 0 (a failure) nor -1 (an overflow for the most negative value).
    static bool quickDivision(const Integer& a, const Integer& b) noexcept {
        return !a.big_ && !b.big_ && (b.small_ > 0 || b.small_ < -1);
    }
    // a - q * b for the truncated quotient q, in unsigned arithmetic so that
    // the compiler keeps a single division for both.
    static std::int64_t remainderOf(std::int64_t a, std::int64_t b, std::int64_t q) noexcept {
        const auto product = static_cast<std::uint64_t>(q) * static_cast<std::uint64_t>(b);
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - product);
    }
    // Quotient and remainder in GMP arithmetic, or for the divisors 0 (a
    // failure) and -1.
    static RawPair divideBig(Raw a, Raw b, Rounding rounding);
    static std::pair<Integer, Integer> divide(const Integer& a, const Integer& b, Rounding rounding) {
        const RawPair result = divideBig(a.raw(), b.raw(), rounding);
        return {Integer(result.first), Integer(result.second)};
    }
    // The exact value of a double without a fraction part.
    static Integer fromWholeDouble(double value, const char* operation);

    std::int64_t small_ = 0;
    mpz_ptr big_ = nullptr;  // owned; set only when the value does not fit in 64 bits
};

// Division fails with "divide by zero" when the divisor is 0.
inline Integer quot(const Integer& a, const Integer& b) {  // truncating toward zero
    if (!Integer::quickDivision(a, b)) [[unlikely]]
        return Integer::divide(a, b, Integer::Rounding::truncate).first;
    return a.small_ / b.small_;
}

inline Integer rem(const Integer& a, const Integer& b) {  // sign of a
    if (!Integer::quickDivision(a, b)) [[unlikely]]
        return Integer::divide(a, b, Integer::Rounding::truncate).second;
    return a.small_ % b.small_;
}

inline std::pair<Integer, Integer> quotRem(const Integer& a, const Integer& b) {
    if (!Integer::quickDivision(a, b)) [[unlikely]] return Integer::divide(a, b, Integer::Rounding::truncate);
    const std::int64_t q = a.small_ / b.small_;
    return {q, Integer::remainderOf(a.small_, b.small_, q)};
}

// Rounding toward minus infinity: a truncated quotient with a remainder of
// the other sign than the divisor is one too large. For a quick division the
// adjustment cannot overflow.
inline std::pair<Integer, Integer> divMod(const Integer& a, const Integer& b) {
    if (!Integer::quickDivision(a, b)) [[unlikely]] return Integer::divide(a, b, Integer::Rounding::floor);
    const std::int64_t q = a.small_ / b.small_;
    const std::int64_t r = Integer::remainderOf(a.small_, b.small_, q);
    if (r != 0 && (r < 0) != (b.small_ < 0)) return {q - 1, r + b.small_};
    return {q, r};
}

inline Integer floorDiv(const Integer& a, const Integer& b) {  // rounding toward minus infinity
    if (!Integer::quickDivision(a, b)) [[unlikely]]
        return Integer::divide(a, b, Integer::Rounding::floor).first;
    const std::int64_t q = a.small_ / b.small_;
    const std::int64_t r = Integer::remainderOf(a.small_, b.small_, q);
    return r != 0 && (r < 0) != (b.small_ < 0) ? q - 1 : q;
}

inline Integer floorMod(const Integer& a, const Integer& b) {  // sign of b
    if (!Integer::quickDivision(a, b)) [[unlikely]]
        return Integer::divide(a, b, Integer::Rounding::floor).second;
    const std::int64_t r = a.small_ % b.small_;
    return r != 0 && (r < 0) != (b.small_ < 0) ? r + b.small_ : r;
}

// Non-negative; in machine arithmetic where machineGcd serves.
inline Integer gcd(const Integer& a, const Integer& b) {
    if (const std::optional<std::int64_t> divisor = Integer::machineGcd(a, b)) [[likely]]
        return *divisor;
    return Integer(Integer::gcdBig(a.raw(), b.raw()));
}

// Divides a and b by their gcd when it is above 1. Two inline values are
// divided in place: the divisor is then at least 2, so neither quotient
// can overflow.
inline void cancelCommonFactor(Integer& a, Integer& b) {
    if (const std::optional<std::int64_t> divisor = Integer::machineGcd(a, b)) [[likely]] {
        if (*divisor > 1) {
            a.small_ /= *divisor;
            b.small_ /= *divisor;
        }
        return;
    }
    Integer::cancelCommonFactorBig(a, b);
}

// a * b <=> c * d exactly; with all four inline, by two 128-bit machine
// products, which cannot overflow.
inline std::strong_ordering compareProducts(const Integer& a, const Integer& b, const Integer& c, const Integer& d) {
    if (!Integer::allInline(a, b, c, d)) [[unlikely]] return Integer::compareProductsBig(a, b, c, d);
    return Integer::wideProduct(a, b) <=> Integer::wideProduct(c, d);
}

// a * b + c * d and a * b - c * d exactly: in 128 bits when all four are
// inline and the result fits in 64 bits, else in Integer arithmetic.
inline Integer productSum(const Integer& a, const Integer& b, const Integer& c, const Integer& d) {
    Integer::Wide result;
    if (Integer::allInline(a, b, c, d) &&
        !__builtin_add_overflow(Integer::wideProduct(a, b), Integer::wideProduct(c, d), &result) &&
        Integer::fitsInline(result)) [[likely]]
        return static_cast<std::int64_t>(result);
    return Integer::productSumBig(a, b, c, d);
}

inline Integer productDifference(const Integer& a, const Integer& b, const Integer& c, const Integer& d) {
    Integer::Wide result;
    if (Integer::allInline(a, b, c, d) &&
        !__builtin_sub_overflow(Integer::wideProduct(a, b), Integer::wideProduct(c, d), &result) &&
        Integer::fitsInline(result)) [[likely]]
        return static_cast<std::int64_t>(result);
    return Integer::productDifferenceBig(a, b, c, d);
}

inline Integer abs(const Integer& a) { return a.sign() < 0 ? -a : a; }
Integer pow(const Integer& base, unsigned long exponent);

// The exact integer value of the floor and the ceiling of a finite double.
Integer floorOf(double x);
Integer ceilingOf(double x);
