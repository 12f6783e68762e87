// Exact rationals: lowest terms, positive denominators, order, floor and ceiling.
#include "rational.hpp"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "failure.hpp"

namespace {

Rational q(std::int64_t numerator, std::int64_t denominator) { return Rational(numerator, denominator); }

// Shows the two parts as they are stored, so an unreduced fraction or a negative denominator is
// visible in the text.
std::string text(const Rational& x) { return x.numerator().toString() + "/" + x.denominator().toString(); }

// GMP's canonical rational as "n/d", the reference of the random cases.
class RefQ {
public:
    // mpq_init must run before any other GMP call on the value; it sets it to 0/1. The destructor
    // releases what it holds.
    RefQ() { mpq_init(value_); }
    // A member-wise copy of an mpq_t would share its storage, and both destructors would then free
    // it.
    RefQ(const RefQ&) = delete;
    RefQ& operator=(const RefQ&) = delete;
    ~RefQ() { mpq_clear(value_); }
    // Lends the value to GMP calls that read or write it. The pointer is good only while this
    // object lives.
    mpq_ptr get() { return value_; }
    std::string text() const {
        const std::string numerator = digits(mpq_numref(value_));
        return numerator + "/" + digits(mpq_denref(value_));
    }

private:
    static std::string digits(mpz_srcptr value) {
        // mpz_sizeinbase counts digits only, so two more characters make room for a minus sign and
        // the terminator: -12 needs four. In base 10 the count may be one too high.
        std::string buffer(mpz_sizeinbase(value, 10) + 2, '\0');
        // The string returned is built up to the terminator, which drops unused room at the end of
        // the buffer.
        return mpz_get_str(buffer.data(), 10, value);
    }
    mpq_t value_;
};

// Writes both parts as given and then brings them to lowest terms with a positive denominator, as
// 6/-8 becomes -3/4. GMP's rational arithmetic requires that form. The denominator must not be
// zero.
void setReference(RefQ& out, const Integer& numerator, const Integer& denominator) {
    numerator.copyTo(mpq_numref(out.get()));
    denominator.copyTo(mpq_denref(out.get()));
    mpq_canonicalize(out.get());
}

}  // namespace

TEST(Rational, ReducedWithPositiveDenominator) {
    EXPECT_EQ(text(q(6, 8)), "3/4");
    EXPECT_EQ(text(q(-6, 8)), "-3/4");
    EXPECT_EQ(text(q(6, -8)), "-3/4");
    EXPECT_EQ(text(q(-6, -8)), "3/4");
    EXPECT_EQ(text(q(0, -5)), "0/1");
    EXPECT_EQ(text(q(7, 1)), "7/1");
    EXPECT_EQ(text(q(5, -1)), "-5/1");
    EXPECT_EQ(text(Rational()), "0/1");
    EXPECT_EQ(text(Rational(Integer(-4))), "-4/1");
    // The smallest 64-bit value has the magnitude 2^63, which no signed 64-bit number holds.
    // Making signs positive and reducing must therefore go beyond 64 bits, here to reach 2^63 / 2
    // = 2^62.
    EXPECT_EQ(text(Rational(std::numeric_limits<std::int64_t>::min(), -2)), "4611686018427387904/1");
    EXPECT_EQ(text(Rational(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min())),
              "1/1");
    EXPECT_EQ(text(Rational(3, std::numeric_limits<std::int64_t>::min())), "-3/9223372036854775808");
    EXPECT_EQ(text(Rational(0, std::numeric_limits<std::int64_t>::min())), "0/1");
    EXPECT_EQ(text(Rational(std::numeric_limits<std::int64_t>::min(), 1)), "-9223372036854775808/1");
    EXPECT_EQ(q(2, 4), q(1, 2));
    EXPECT_EQ(q(2, 4).denominator(), Integer(2));
}

TEST(Rational, ZeroDenominatorFails) {
    try {
        q(1, 0);
        ADD_FAILURE() << "1/0 did not fail";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "divide by zero");
    }
    // A zero numerator does not excuse a zero denominator.
    EXPECT_THROW(q(0, 0), Failure);
}

TEST(Rational, Arithmetic) {
    EXPECT_EQ(q(1, 2) + q(1, 3), q(5, 6));
    EXPECT_EQ(q(1, 2) - q(1, 3), q(1, 6));
    EXPECT_EQ(q(1, 3) - q(1, 2), q(-1, 6));
    EXPECT_EQ(q(1, 6) + q(1, 3), q(1, 2));  // the sum is reduced
    EXPECT_EQ(q(3, 7) - q(3, 7), Rational());
    EXPECT_EQ(q(2, 3) * q(9, 4), q(3, 2));
    EXPECT_EQ(q(-2, 3) * q(9, -4), q(3, 2));
    EXPECT_EQ(-q(3, 7), q(-3, 7));
    EXPECT_EQ(text(-q(3, 7)), "-3/7");
    EXPECT_EQ(text(-Rational()), "0/1");
    // 1/M - 1/(M - 1) for M = 2^63 - 1: a small cross difference over a
    // denominator beyond 64 bits.
    const std::int64_t maximum = std::numeric_limits<std::int64_t>::max();
    // Over the common denominator M * (M - 1) the numerators are M - 1 and M, which leaves -1.
    EXPECT_EQ(text(q(1, maximum) - q(1, maximum - 1)), "-1/85070591730234615838173535747377725442");
    // The numerators add up to 2^63, one past the signed range, before halving gives 2^62.
    EXPECT_EQ(text(q(maximum, 2) + q(1, 2)), "4611686018427387904/1");
}

TEST(Rational, OrderByCrossMultiplication) {
    EXPECT_LT(q(2, 5), q(3, 7));
    // The cross products are 428570 * 7 = 2999990 and 3 * 999997 = 2999991, so they differ by one.
    EXPECT_LT(q(428570, 999997), q(3, 7));
    EXPECT_GT(q(3, 7), q(428570, 999997));
    EXPECT_LT(q(-1, 2), q(-1, 3));
    EXPECT_LT(q(-1, 2), q(1, 1000000));
    EXPECT_EQ(q(3, 6) <=> q(1, 2), std::strong_ordering::equal);
    EXPECT_LE(q(1, 2), q(2, 4));
    // Exceeds 1 by 10^-40, far less than a double could tell apart from 1.
    const Rational huge(pow(Integer(10), 40) + Integer(1), pow(Integer(10), 40));
    EXPECT_GT(huge, Rational(1));
    EXPECT_LT(-huge, Rational(-1));
    // M / (M - 1) < (M - 1) / (M - 2) for M = 2^63 - 1: cross products beyond
    // 64 bits that differ by one.
    const std::int64_t maximum = std::numeric_limits<std::int64_t>::max();
    EXPECT_LT(q(maximum, maximum - 1), q(maximum - 1, maximum - 2));
    // Negating both sides of the previous comparison turns the order round.
    EXPECT_GT(q(-maximum, maximum - 1), q(-(maximum - 1), maximum - 2));
    EXPECT_LT(q(std::numeric_limits<std::int64_t>::min(), maximum), q(-1, 1));
}

TEST(Rational, FloorAndCeiling) {
    struct Case {
        std::int64_t numerator, denominator, floor, ceiling;
    };
    // The negative quotients tell floor from truncation: -7/2 is -3.5, with floor -4 and ceiling
    // -3, while truncation gives -3. Whole quotients such as 6/3 have both equal.
    const Case cases[] = {
        {7, 2, 3, 4}, {-7, 2, -4, -3}, {7, -2, -4, -3}, {-7, -2, 3, 4},  {6, 3, 2, 2},
        {-6, 3, -2, -2}, {0, 5, 0, 0},  {1, 3, 0, 1},    {-1, 3, -1, 0}, {2999999, 7, 428571, 428572},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(floorOf(q(c.numerator, c.denominator)), Integer(c.floor)) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(ceilingOf(q(c.numerator, c.denominator)), Integer(c.ceiling)) << c.numerator << "/" << c.denominator;
    }
    // The value is -10^29 - 0.1, so the floor is one below -10^29 and the ceiling is -10^29
    // itself.
    const Rational big(-(pow(Integer(10), 30) + Integer(1)), Integer(10));
    EXPECT_EQ(floorOf(big).toString(), "-100000000000000000000000000001");
    EXPECT_EQ(ceilingOf(big).toString(), "-100000000000000000000000000000");
}

TEST(Rational, RandomAgainstGmp) {
    // The fixed seed gives the same cases in each run, so a failure can be repeated.
    std::mt19937_64 random(3);
    for (int i = 0; i < 20000; ++i) {
        // Numerators and denominators with common factors, some beyond 64 bits.
        const Integer common(static_cast<std::int64_t>(random() % 1000) + 1);
        // 3^45 is larger than 2^64, so every third round has operands that do not fit a machine
        // word. The factor sits in a and d, where the product x * y can cancel it crosswise.
        const Integer scale = i % 3 == 0 ? pow(Integer(3), 45) : Integer(1);
        // Shifting by 0 to 63 bits spreads the operands over all sizes; the signed shift keeps the
        // sign.
        const Integer a = Integer(static_cast<std::int64_t>(random()) >> (random() % 64)) * common * scale;
        const Integer b = Integer(static_cast<std::int64_t>(random() >> (random() % 64)) | 1) * common;
        const Integer c = Integer(static_cast<std::int64_t>(random()) >> (random() % 64)) * common;
        // Setting the lowest bit keeps the denominator from being zero. It also rules out the
        // smallest 64-bit value, which is even and whose negation would overflow.
        const Integer d = Integer(-(static_cast<std::int64_t>(random() >> (random() % 64)) | 1)) * common * scale;
        const Rational x(a, b);
        const Rational y(c, d);
        RefQ rx, ry, result;
        setReference(rx, a, b);
        setReference(ry, c, d);
        ASSERT_EQ(text(x), rx.text());
        ASSERT_EQ(text(y), ry.text());
        mpq_add(result.get(), rx.get(), ry.get());
        ASSERT_EQ(text(x + y), result.text());
        mpq_sub(result.get(), rx.get(), ry.get());
        ASSERT_EQ(text(x - y), result.text());
        mpq_mul(result.get(), rx.get(), ry.get());
        ASSERT_EQ(text(x * y), result.text());
        // Only the sign of mpq_cmp has a meaning, so it is compared with 0 and not with -1 or 1.
        const int order = mpq_cmp(rx.get(), ry.get());
        ASSERT_EQ(x < y, order < 0) << text(x) << " < " << text(y);
        ASSERT_EQ(x == y, order == 0);
    }
}
