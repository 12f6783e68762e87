// Signed integers of unbounded size. Values that fit in 64 bits are held
// inline and computed with overflow-checked machine arithmetic; a result that
// leaves that range moves to a GMP integer, and a GMP result that fits moves
// back. So a value has exactly one representation: inline when it fits in
// 64 bits, GMP otherwise.
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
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
            assignBig(other.big_);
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
        if (!big_ && !rhs.big_ && !__builtin_add_overflow(small_, rhs.small_, &result)) [[likely]] {
            small_ = result;
            return *this;
        }
        return combineBig(rhs, &mpz_add);
    }
    Integer& operator-=(const Integer& rhs) {
        std::int64_t result;
        if (!big_ && !rhs.big_ && !__builtin_sub_overflow(small_, rhs.small_, &result)) [[likely]] {
            small_ = result;
            return *this;
        }
        return combineBig(rhs, &mpz_sub);
    }
    Integer& operator*=(const Integer& rhs) {
        std::int64_t result;
        if (!big_ && !rhs.big_ && !__builtin_mul_overflow(small_, rhs.small_, &result)) [[likely]] {
            small_ = result;
            return *this;
        }
        return combineBig(rhs, &mpz_mul);
    }
    Integer operator-() const {
        if (!big_ && small_ != std::numeric_limits<std::int64_t>::min()) [[likely]] return Integer(-small_);
        return negateBig();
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
        if (!lhs.big_ && !rhs.big_) [[likely]] return lhs.small_ <=> rhs.small_;
        return compareBig(lhs, rhs) <=> 0;
    }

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
    friend Integer pow(const Integer& base, unsigned long exponent);
    friend Integer floorOf(double x);
    friend Integer ceilingOf(double x);

private:
    struct Operand;
    enum class Rounding { truncate, floor };

    void releaseBig() noexcept {
        if (big_) destroyBig(std::exchange(big_, nullptr));
    }
    // Takes ownership of a heap GMP value and moves it inline when it fits.
    void adopt(mpz_ptr value) noexcept;
    static Integer owning(mpz_ptr value) noexcept {
        Integer result;
        result.adopt(value);
        return result;
    }
    // The exact value of a double without a fraction part.
    static Integer fromWholeDouble(double value, const char* operation);

    static mpz_ptr cloneBig(mpz_srcptr value);
    static void destroyBig(mpz_ptr value) noexcept;
    static std::int64_t lowBits(mpz_srcptr value) noexcept;
    static int compareBig(const Integer& lhs, const Integer& rhs) noexcept;
    // Divisors that are inline and neither 0 nor -1 cannot fail or overflow.
    static bool divisorIsSafe(std::int64_t divisor) noexcept { return divisor > 0 || divisor < -1; }
    // Quotient and remainder (either may be null) in GMP arithmetic, or for
    // the divisors 0 (a failure) and -1.
    static void divideBig(const Integer& a, const Integer& b, Rounding rounding, Integer* quotient,
                          Integer* remainder);
    void assignBig(mpz_srcptr value);
    Integer& combineBig(const Integer& rhs, void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr));
    Integer negateBig() const;

    std::int64_t small_ = 0;
    mpz_ptr big_ = nullptr;  // owned; set only when the value does not fit in 64 bits
};

// Division fails with "divide by zero" when the divisor is 0.
inline Integer quot(const Integer& a, const Integer& b) {  // truncating toward zero
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]] return a.small_ / b.small_;
    Integer q;
    Integer::divideBig(a, b, Integer::Rounding::truncate, &q, nullptr);
    return q;
}

inline Integer rem(const Integer& a, const Integer& b) {  // sign of a
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]] return a.small_ % b.small_;
    Integer r;
    Integer::divideBig(a, b, Integer::Rounding::truncate, nullptr, &r);
    return r;
}

inline std::pair<Integer, Integer> quotRem(const Integer& a, const Integer& b) {
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]]
        return {a.small_ / b.small_, a.small_ % b.small_};
    std::pair<Integer, Integer> result;
    Integer::divideBig(a, b, Integer::Rounding::truncate, &result.first, &result.second);
    return result;
}

// Rounding toward minus infinity: a truncated quotient with a remainder of
// the other sign than the divisor is one too large. For a safe inline
// divisor the adjustment cannot overflow.
inline std::pair<Integer, Integer> divMod(const Integer& a, const Integer& b) {
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]] {
        std::int64_t q = a.small_ / b.small_;
        std::int64_t r = a.small_ % b.small_;
        if (r != 0 && (r < 0) != (b.small_ < 0)) {
            --q;
            r += b.small_;
        }
        return {q, r};
    }
    std::pair<Integer, Integer> result;
    Integer::divideBig(a, b, Integer::Rounding::floor, &result.first, &result.second);
    return result;
}

inline Integer floorDiv(const Integer& a, const Integer& b) {  // rounding toward minus infinity
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]] {
        const std::int64_t q = a.small_ / b.small_;
        const bool adjust = a.small_ % b.small_ != 0 && (a.small_ < 0) != (b.small_ < 0);
        return adjust ? q - 1 : q;
    }
    Integer q;
    Integer::divideBig(a, b, Integer::Rounding::floor, &q, nullptr);
    return q;
}

inline Integer floorMod(const Integer& a, const Integer& b) {  // sign of b
    if (!a.big_ && !b.big_ && Integer::divisorIsSafe(b.small_)) [[likely]] {
        const std::int64_t r = a.small_ % b.small_;
        return r != 0 && (r < 0) != (b.small_ < 0) ? r + b.small_ : r;
    }
    Integer r;
    Integer::divideBig(a, b, Integer::Rounding::floor, nullptr, &r);
    return r;
}

Integer gcd(const Integer& a, const Integer& b);  // non-negative
inline Integer abs(const Integer& a) { return a.sign() < 0 ? -a : a; }
Integer pow(const Integer& base, unsigned long exponent);

// The exact integer value of the floor and the ceiling of a finite double.
Integer floorOf(double x);
Integer ceilingOf(double x);
