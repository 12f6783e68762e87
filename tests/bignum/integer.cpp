// Integer against GMP as the reference, with the 64-bit boundary in focus:
// every result must equal GMP's and be held inline exactly when it fits.
#include "integer.hpp"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "failure.hpp"

namespace {

// The range is lopsided: the magnitude of int64Min is 2^63, one more than int64Max. Negating it,
// taking its absolute value or dividing it by -1 therefore leaves 64 bits, which is why it turns
// up as an operand in so many tests.
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();

// A GMP integer with value semantics, the reference of these tests.
class Ref {
public:
    // Each constructor must initialise value_, because the destructor clears it unconditionally
    // and assignment writes through mpz_set, which needs an initialised target. mpz_init sets
    // zero, so a default Ref can serve directly as the output of a GMP call.
    Ref() { mpz_init(value_); }
    // The tests pass std::int64_t values here, so they need a long of 64 bits. same() depends on
    // that too, as it takes mpz_fits_slong_p for the 64-bit limit.
    explicit Ref(long value) { mpz_init_set_si(value_, value); }
    Ref(const Ref& other) { mpz_init_set(value_, other.value_); }
    // mpz_set copies the number into storage this object already owns, so two Refs do not share
    // limbs and clearing one leaves the other intact. Assigning an object to itself keeps its
    // value.
    Ref& operator=(const Ref& other) {
        mpz_set(value_, other.value_);
        return *this;
    }
    ~Ref() { mpz_clear(value_); }
    // The pointer is valid as long as the Ref lives. For a temporary, as in Ref(c).get(), that is
    // the end of the full expression, long enough for the one GMP call it is passed to.
    mpz_ptr get() { return value_; }
    mpz_srcptr get() const { return value_; }

private:
    mpz_t value_;
};

std::string text(mpz_srcptr value) {
    // mpz_sizeinbase counts digits without the sign and may be one too high in base 10. The two
    // extra characters hold a minus sign and the terminating zero: -5 needs 1 + 2 = 3.
    std::vector<char> buffer(mpz_sizeinbase(value, 10) + 2);
    return mpz_get_str(buffer.data(), 10, value);
}

// Gives sign * 2^exponent + offset. The offset is added after the negation and is not mirrored by
// the sign, so power2(63, -1, -1) is -2^63 - 1, one step below the 64-bit range, while power2(63,
// -1, 1) lies inside it.
Ref power2(unsigned long exponent, long sign, long offset) {
    Ref result;
    mpz_ui_pow_ui(result.get(), 2, exponent);
    if (sign < 0) mpz_neg(result.get(), result.get());
    // The GMP calls take an unsigned operand, so a negative offset is subtracted by its magnitude
    // instead of being added.
    if (offset >= 0)
        mpz_add_ui(result.get(), result.get(), static_cast<unsigned long>(offset));
    else
        mpz_sub_ui(result.get(), result.get(), static_cast<unsigned long>(-offset));
    return result;
}

// The same value as the reference, in the representation that fits.
testing::AssertionResult same(const Integer& actual, const Ref& expected) {
    Ref copy;
    actual.copyTo(copy.get());
    // The value is compared first, so a failure reported by a later check means that the number
    // was right but its representation, sign or equality was not.
    if (mpz_cmp(copy.get(), expected.get()) != 0)
        return testing::AssertionFailure() << "got " << text(copy.get()) << ", expected " << text(expected.get());
    // This catches a result that came back into range without being reported as such, for example
    // 2^63 - 1 reached by subtracting 1 from 2^63, as well as one that claims to fit when it does
    // not.
    if (actual.fitsInt64() != (mpz_fits_slong_p(expected.get()) != 0))
        return testing::AssertionFailure() << text(expected.get()) << " has fitsInt64 " << actual.fitsInt64();
    if (actual.sign() != mpz_sgn(expected.get()))
        return testing::AssertionFailure() << text(expected.get()) << " has sign " << actual.sign();
    // The computed value and one converted straight from GMP reach the same number by different
    // routes, and operator== must not tell them apart.
    if (!(actual == Integer(expected.get())))
        return testing::AssertionFailure() << text(expected.get()) << " differs from its own conversion";
    return testing::AssertionSuccess();
}

// Values near 0, ±2^32, ±2^62, ±2^63, ±2^64, ±2^127, ±2^128, then random
// ones of 1 to 64 bits and of up to 300 bits, both signs.
std::vector<Ref> samples() {
    // The list has 7 small values, 7 * 2 * 5 = 70 around the powers of two and 60 random ones, 137
    // in all. A test over all pairs thus makes 18769 rounds, which matters when adding samples or
    // nesting another loop.
    std::vector<Ref> values;
    for (long offset = -3; offset <= 3; ++offset) values.emplace_back(offset);
    for (unsigned long exponent : {32UL, 62UL, 63UL, 64UL, 65UL, 127UL, 128UL})
        for (long sign : {-1L, 1L})
            for (long offset : {-2L, -1L, 0L, 1L, 2L}) values.push_back(power2(exponent, sign, offset));
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    // The fixed seed gives the same samples on each run, so a failure can be repeated.
    gmp_randseed_ui(state, 20240611);
    for (int i = 0; i < 60; ++i) {
        Ref value;
        // The first 40 widths climb evenly from 1 (i = 0) through 33 (i = 20) to 64 (i = 39). The
        // other 20 are drawn from 65 to 300, since gmp_urandomm_ui returns 0 to 235. A width is an
        // upper bound: mpz_urandomb may return a shorter number.
        const unsigned long bits =
            i < 40 ? 1 + static_cast<unsigned long>(i) * 63 / 39 : 65 + gmp_urandomm_ui(state, 236);
        mpz_urandomb(value.get(), state, bits);
        if (i % 2 == 1) mpz_neg(value.get(), value.get());
        values.push_back(value);
    }
    gmp_randclear(state);
    return values;
}

// The samples are built on the first call and shared by the tests after that. Returning a
// reference lets nested loops walk the same vector without copying it.
const std::vector<Ref>& pool() {
    static const std::vector<Ref> values = samples();
    return values;
}

}  // namespace

TEST(IntegerDifferential, ConversionRoundTrips) {
    for (const Ref& a : pool()) {
        const Integer x(a.get());
        EXPECT_TRUE(same(x, a));
        EXPECT_EQ(x.toString(), text(a.get()));
    }
    // The pool reaches Integer through GMP. These lines take the constructor from a native integer
    // and the default constructor, which must give zero.
    EXPECT_TRUE(same(Integer(int64Min), Ref(int64Min)));
    EXPECT_TRUE(same(Integer(int64Max), Ref(int64Max)));
    EXPECT_TRUE(same(Integer(), Ref(0)));
}

TEST(IntegerDifferential, AdditionSubtractionMultiplication) {
    for (const Ref& a : pool()) {
        for (const Ref& b : pool()) {
            const Integer x(a.get());
            const Integer y(b.get());
            Ref sum, difference, product;
            mpz_add(sum.get(), a.get(), b.get());
            mpz_sub(difference.get(), a.get(), b.get());
            mpz_mul(product.get(), a.get(), b.get());
            ASSERT_TRUE(same(x + y, sum)) << text(a.get()) << " + " << text(b.get());
            ASSERT_TRUE(same(x - y, difference)) << text(a.get()) << " - " << text(b.get());
            ASSERT_TRUE(same(x * y, product)) << text(a.get()) << " * " << text(b.get());
            // The compound operators overwrite their left side, so z is set back to x before each
            // one. They must agree with the binary forms in value and in representation.
            Integer z = x;
            z += y;
            ASSERT_TRUE(same(z, sum));
            z = x;
            z -= y;
            ASSERT_TRUE(same(z, difference));
            z = x;
            z *= y;
            ASSERT_TRUE(same(z, product));
        }
    }
}

TEST(IntegerDifferential, NegationAbsoluteValueAndComparison) {
    for (const Ref& a : pool()) {
        const Integer x(a.get());
        Ref negated, absolute;
        mpz_neg(negated.get(), a.get());
        mpz_abs(absolute.get(), a.get());
        ASSERT_TRUE(same(-x, negated)) << text(a.get());
        ASSERT_TRUE(same(abs(x), absolute)) << text(a.get());
        for (const Ref& b : pool()) {
            const Integer y(b.get());
            const int expected = mpz_cmp(a.get(), b.get());
            ASSERT_EQ(x == y, expected == 0) << text(a.get()) << " == " << text(b.get());
            ASSERT_EQ(x != y, expected != 0);
            ASSERT_EQ(x < y, expected < 0) << text(a.get()) << " < " << text(b.get());
            ASSERT_EQ(x > y, expected > 0) << text(a.get()) << " > " << text(b.get());
            ASSERT_EQ(x <= y, expected <= 0);
            ASSERT_EQ(x >= y, expected >= 0);
            // mpz_cmp promises only the sign of its result, not -1 or 1. Comparing that result
            // with 0 by <=> turns it into the ordering that Integer returns.
            ASSERT_EQ(x <=> y, expected <=> 0);
        }
    }
}

TEST(IntegerDifferential, TruncatingAndFloorDivision) {
    for (const Ref& a : pool()) {
        for (const Ref& b : pool()) {
            // GMP has no result for a zero divisor and raises an error that would end the process.
            // DivisionByZeroFails covers that case for Integer.
            if (mpz_sgn(b.get()) == 0) continue;
            const Integer x(a.get());
            const Integer y(b.get());
            Ref q, r, fq, fr;
            // The tdiv form rounds the quotient toward zero and its remainder takes the sign of
            // the dividend; the fdiv form rounds down and its remainder takes the sign of the
            // divisor. For -7 and 2 that is -3 with -1 against -4 with 1.
            mpz_tdiv_qr(q.get(), r.get(), a.get(), b.get());
            mpz_fdiv_qr(fq.get(), fr.get(), a.get(), b.get());
            const std::string operands = text(a.get()) + " / " + text(b.get());
            ASSERT_TRUE(same(quot(x, y), q)) << operands;
            ASSERT_TRUE(same(rem(x, y), r)) << operands;
            ASSERT_TRUE(same(floorDiv(x, y), fq)) << operands;
            ASSERT_TRUE(same(floorMod(x, y), fr)) << operands;
            // The paired functions must return the same two numbers, in the order quotient then
            // remainder, as the separate functions checked above.
            const auto [tq, tr] = quotRem(x, y);
            ASSERT_TRUE(same(tq, q)) << operands;
            ASSERT_TRUE(same(tr, r)) << operands;
            const auto [dq, dr] = divMod(x, y);
            ASSERT_TRUE(same(dq, fq)) << operands;
            ASSERT_TRUE(same(dr, fr)) << operands;
        }
    }
}

TEST(IntegerDifferential, RandomSmallOperandsAndOverflowingProducts) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Mixed magnitudes: full 64-bit, 32-bit, and a few bits.
        const int shiftA = static_cast<int>(random() % 64);
        const int shiftB = static_cast<int>(random() % 64);
        // The right shift of a signed value keeps the sign, so a shift of 0 leaves a full 64-bit
        // number and one of 63 leaves just 0 or -1. Both signs therefore occur at each magnitude.
        const auto a = static_cast<std::int64_t>(random()) >> shiftA;
        const auto b = static_cast<std::int64_t>(random()) >> shiftB;
        const Ref ra(a), rb(b);
        Ref expected;
        mpz_add(expected.get(), ra.get(), rb.get());
        ASSERT_TRUE(same(Integer(a) + Integer(b), expected)) << a << " + " << b;
        mpz_sub(expected.get(), ra.get(), rb.get());
        ASSERT_TRUE(same(Integer(a) - Integer(b), expected)) << a << " - " << b;
        mpz_mul(expected.get(), ra.get(), rb.get());
        ASSERT_TRUE(same(Integer(a) * Integer(b), expected)) << a << " * " << b;
        // The product divided back gives the factor.
        if (b != 0) {
            // The product may need up to 127 bits, so the division often has a GMP dividend and an
            // inline divisor. same() also demands that the quotient, which is a again, has
            // returned to 64 bits.
            ASSERT_TRUE(same(quot(Integer(a) * Integer(b), Integer(b)), ra)) << a << " * " << b << " / " << b;
            Ref q, r;
            mpz_fdiv_qr(q.get(), r.get(), ra.get(), rb.get());
            const auto [fq, fr] = divMod(Integer(a), Integer(b));
            ASSERT_TRUE(same(fq, q)) << a << " div " << b;
            ASSERT_TRUE(same(fr, r)) << a << " mod " << b;
        }
    }
}

TEST(IntegerDifferential, GcdIsNonNegative) {
    for (const Ref& a : pool()) {
        for (const Ref& b : pool()) {
            Ref expected;
            mpz_gcd(expected.get(), a.get(), b.get());
            ASSERT_TRUE(same(gcd(Integer(a.get()), Integer(b.get())), expected))
                << text(a.get()) << ", " << text(b.get());
        }
    }
    // The gcd of int64Min with 0 or with itself is +2^63, which no int64_t can hold, so the
    // expected value is built by power2 rather than written as a constant.
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(0)), power2(63, 1, 0)));
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(int64Min)), power2(63, 1, 0)));
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(6)), Ref(2)));
    EXPECT_TRUE(same(gcd(Integer(-12), Integer(-18)), Ref(6)));
    EXPECT_TRUE(same(gcd(Integer(0), Integer(0)), Ref(0)));
    EXPECT_TRUE(same(gcd(Integer(0), Integer(int64Min)), power2(63, 1, 0)));
    EXPECT_TRUE(same(gcd(Integer(0), Integer(-7)), Ref(7)));
    // int64Max is odd and int64Min is a power of two, so they share no factor. The next two cases
    // do: 3 * 2^40 leaves 2^40, and -2^62 leaves 2^62.
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(int64Max)), Ref(1)));
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(3L << 40)), power2(40, 1, 0)));
    EXPECT_TRUE(same(gcd(Integer(int64Min), Integer(-(1L << 62))), power2(62, 1, 0)));
}

// Both divided by their gcd when it is above 1: against GMP over the pool,
// then the edges by hand (a gcd of 0 or 1 changes nothing, one of 2^63
// goes through GMP).
TEST(IntegerDifferential, CancelCommonFactor) {
    for (const Ref& a : pool()) {
        for (const Ref& b : pool()) {
            Ref divisor, x, y;
            mpz_gcd(divisor.get(), a.get(), b.get());
            mpz_set(x.get(), a.get());
            mpz_set(y.get(), b.get());
            // The gcd is 0 only when both values are 0, and dividing by it must then be avoided.
            // mpz_divexact gives a right answer only for exact divisions, which a common divisor
            // guarantees.
            if (mpz_cmp_ui(divisor.get(), 1) > 0) {
                mpz_divexact(x.get(), x.get(), divisor.get());
                mpz_divexact(y.get(), y.get(), divisor.get());
            }
            // cancelCommonFactor changes both arguments in place, so each pair starts from fresh
            // copies. The divisor is positive, so both signs survive: 6 and -4 become 3 and -2.
            Integer p(a.get()), q(b.get());
            cancelCommonFactor(p, q);
            ASSERT_TRUE(same(p, x)) << text(a.get()) << ", " << text(b.get());
            ASSERT_TRUE(same(q, y)) << text(a.get()) << ", " << text(b.get());
        }
    }
    struct Case {
        std::int64_t a, b, reducedA, reducedB;
    };
    const Case cases[] = {
        {0, 0, 0, 0},          {0, 5, 0, 1},           {0, -5, 0, -1},         {6, -4, 3, -2},
        {-9, 12, -3, 4},       {7, 7, 1, 1},           {int64Min, 2, int64Min / 2, 1},
        {int64Min, -1, int64Min, -1}, {int64Max, int64Max, 1, 1}, {int64Min, int64Min, -1, -1},
        {int64Min, 0, -1, 0},  {0, int64Min, 0, -1},
    };
    for (const Case& c : cases) {
        Integer p(c.a), q(c.b);
        cancelCommonFactor(p, q);
        EXPECT_TRUE(same(p, Ref(c.reducedA))) << c.a << ", " << c.b;
        EXPECT_TRUE(same(q, Ref(c.reducedB))) << c.a << ", " << c.b;
    }
    // 2 * 3^45 and -4 share the factor 2. 3^45 has 72 bits, so the large side stays beyond 64 bits
    // after the division while the small one stays inline.
    Integer big = pow(Integer(3), 45) * Integer(2);
    Integer small(-4);
    cancelCommonFactor(big, small);
    EXPECT_EQ(big, pow(Integer(3), 45));
    EXPECT_FALSE(big.fitsInt64());
    EXPECT_EQ(small, Integer(-2));
}

// a * b <=> c * d, a * b + c * d and a * b - c * d against GMP: every pair of
// the pool against pairs of 64-bit edge values, so that the 128-bit
// products, their sums and their differences meet every boundary.
TEST(IntegerDifferential, ProductComparisonSumAndDifference) {
    // Eight edge values give 64 pairs (c, d) for each of the 18769 pool pairs, about 1.2 million
    // rounds. The left product is computed outside the two inner loops because it depends on a and
    // b alone.
    const std::int64_t edges[] = {int64Min, int64Min + 1, -(1L << 32), -1, 0, 1, 1L << 32, int64Max};
    for (const Ref& a : pool()) {
        for (const Ref& b : pool()) {
            Ref left;
            mpz_mul(left.get(), a.get(), b.get());
            for (const std::int64_t c : edges) {
                for (const std::int64_t d : edges) {
                    Ref right, sum, difference;
                    mpz_mul(right.get(), Ref(c).get(), Ref(d).get());
                    mpz_add(sum.get(), left.get(), right.get());
                    mpz_sub(difference.get(), left.get(), right.get());
                    const Integer x(a.get()), y(b.get());
                    // The text is built in a lambda because the message after an assertion is
                    // evaluated only when it fails. Formatting it on each round would cost far
                    // more than the arithmetic.
                    const auto operands = [&] {
                        return text(a.get()) + " * " + text(b.get()) + " and " + std::to_string(c) + " * " +
                               std::to_string(d);
                    };
                    ASSERT_EQ(compareProducts(x, y, c, d), mpz_cmp(left.get(), right.get()) <=> 0) << operands();
                    // Swapping the two products must reverse the ordering, and it also puts the
                    // large operands in the other pair of parameters.
                    ASSERT_EQ(compareProducts(c, d, x, y), mpz_cmp(right.get(), left.get()) <=> 0) << operands();
                    ASSERT_TRUE(same(productSum(x, y, c, d), sum)) << operands();
                    ASSERT_TRUE(same(productDifference(x, y, c, d), difference)) << operands();
                }
            }
        }
    }
}

TEST(Integer, ProductsAtThe64BitEdges) {
    const Integer minimum(int64Min), maximum(int64Max);
    // 2^126 against (2^63 - 1)^2 = 2^126 - 2^64 + 1, and an exact tie at 2^63.
    EXPECT_EQ(compareProducts(minimum, minimum, maximum, maximum), std::strong_ordering::greater);
    // 2^63 (2^63 - 1) with a minus sign is -2^126 + 2^63, against +2^126: the two products differ
    // in sign at nearly the largest magnitude.
    EXPECT_EQ(compareProducts(minimum, maximum, minimum, minimum), std::strong_ordering::less);
    EXPECT_EQ(compareProducts(minimum, Integer(-1), Integer(1L << 62), Integer(2)), std::strong_ordering::equal);
    // M (M - 2) = (M - 1)^2 - 1 for M = 2^63 - 1: products beyond 64 bits that differ by one.
    EXPECT_EQ(compareProducts(maximum, maximum - 2, maximum - 1, maximum - 1), std::strong_ordering::less);
    EXPECT_TRUE(same(productDifference(maximum, maximum - 2, maximum - 1, maximum - 1), Ref(-1)));
    // The sum of two products of 2^126 is 2^127, beyond a signed 128-bit value.
    EXPECT_TRUE(same(productSum(minimum, minimum, minimum, minimum), power2(127, 1, 0)));
    Ref nearTop = power2(127, 1, 0);  // 2^126 + 2^63 (2^63 - 1)
    // Subtracting the negative product adds it: 2^126 + 2^126 - 2^63 = 2^127 - 2^63, which is
    // still below the limit of a signed 128-bit value.
    mpz_sub(nearTop.get(), nearTop.get(), power2(63, 1, 0).get());
    EXPECT_TRUE(same(productDifference(minimum, minimum, minimum, maximum), nearTop));
    // Results one step outside 64 bits go to GMP; the ends themselves stay inline.
    EXPECT_TRUE(same(productSum(maximum, Integer(1), Integer(1), Integer(1)), power2(63, 1, 0)));
    EXPECT_TRUE(same(productDifference(minimum, Integer(1), Integer(1), Integer(1)), power2(63, -1, -1)));
    EXPECT_TRUE(same(productSum(minimum, Integer(1), Integer(0), Integer(0)), Ref(int64Min)));
    // The products are 2^64 and 2^64 - 2, both outside 64 bits, yet their difference of 2 must
    // come back inline.
    EXPECT_TRUE(same(productDifference(Integer(1L << 62), Integer(4), maximum, Integer(2)), Ref(2)));
}

TEST(IntegerDifferential, GcdOfRandom64BitValuesWithCommonFactors) {
    std::mt19937_64 random(72);
    for (int i = 0; i < 200000; ++i) {
        // Random magnitudes below 2^62 that share an odd factor (when the product
        // fits) and a power of two.
        const std::uint64_t common = (random() >> (random() % 64)) | 1;
        // The number of twos is drawn once per round, outside the lambda, so both values are
        // shifted by the same amount and share at least 2^twos unless one is zero.
        const int twos = static_cast<int>(random() % 8);
        const auto value = [&] {
            const std::uint64_t limit = std::uint64_t{1} << 55;
            std::uint64_t v = random() >> (random() % 64);
            std::uint64_t product = 0;
            // The common factor is applied only if the product neither overflows nor reaches 2^55;
            // otherwise v keeps its own value. With v % limit below 2^55 and a shift of at most 7,
            // the magnitude stays below 2^62 and can be negated without overflow.
            if (!__builtin_mul_overflow(v, common, &product) && product < limit) v = product;
            const auto magnitude = static_cast<std::int64_t>((v % limit) << twos);
            return random() % 2 ? magnitude : -magnitude;
        };
        // The initialisers run from left to right, so a takes its random numbers before b and the
        // sequence repeats on each run.
        const std::int64_t a = value(), b = value();
        Ref expected;
        mpz_gcd(expected.get(), Ref(a).get(), Ref(b).get());
        ASSERT_TRUE(same(gcd(Integer(a), Integer(b)), expected)) << a << ", " << b;
    }
}

TEST(IntegerDifferential, Powers) {
    for (const Ref& base : pool()) {
        for (unsigned long exponent = 0; exponent <= 70; ++exponent) {
            // Bases above 70 bits stop after the fifth power, which keeps the numbers small enough
            // to test quickly; a 300-bit base ends near 1500 bits. Exponent 0 is included for a
            // zero base too, where GMP gives 1.
            if (mpz_sizeinbase(base.get(), 2) > 70 && exponent > 5) break;
            Ref expected;
            mpz_pow_ui(expected.get(), base.get(), exponent);
            ASSERT_TRUE(same(pow(Integer(base.get()), exponent), expected)) << text(base.get()) << "^" << exponent;
        }
    }
    // Small bases leave 64 bits at different exponents: 20^14 still fits and 20^15 does not. The
    // loop up to 70 takes each base of magnitude 2 or more across that boundary.
    for (long base = -20; base <= 20; ++base) {
        for (unsigned long exponent = 0; exponent <= 70; ++exponent) {
            Ref expected;
            mpz_pow_ui(expected.get(), Ref(base).get(), exponent);
            ASSERT_TRUE(same(pow(Integer(base), exponent), expected)) << base << "^" << exponent;
        }
    }
    EXPECT_TRUE(same(pow(Integer(-2), 63), Ref(int64Min)));
    EXPECT_TRUE(same(pow(Integer(2), 63), power2(63, 1, 0)));
}

TEST(IntegerDifferential, ToInt64IsTheValueModulo2To64) {
    for (const Ref& a : pool()) {
        Ref low;
        mpz_fdiv_r_2exp(low.get(), a.get(), 64);  // 0 <= low < 2^64
        // The floor remainder is the two's complement residue even for a negative number: -2^64 -
        // 5 leaves 2^64 - 5, which read as a signed value is -5.
        const auto expected = static_cast<std::int64_t>(static_cast<std::uint64_t>(mpz_get_ui(low.get())));
        EXPECT_EQ(Integer(a.get()).toInt64(), expected) << text(a.get());
    }
    EXPECT_EQ((Integer(int64Max) + Integer(1)).toInt64(), int64Min);
    EXPECT_EQ((Integer(int64Min) - Integer(1)).toInt64(), int64Max);
    EXPECT_EQ(Integer(power2(64, 1, 5).get()).toInt64(), 5);
    EXPECT_EQ(Integer(power2(64, -1, -5).get()).toInt64(), -5);
    EXPECT_EQ(Integer(power2(100, -1, 0).get()).toInt64(), 0);
}

TEST(IntegerDifferential, ToDoubleNearestWithin64BitsTruncatedBeyond) {
    for (const Ref& a : pool()) {
        const Integer x(a.get());
        // The two branches round differently: the cast from a 64-bit integer goes to the nearest
        // double, while mpz_get_d cuts off the bits that do not fit.
        if (mpz_fits_slong_p(a.get()))
            EXPECT_EQ(x.toDouble(), static_cast<double>(mpz_get_si(a.get()))) << text(a.get());
        else
            EXPECT_EQ(x.toDouble(), mpz_get_d(a.get())) << text(a.get());
    }
    // Within 64 bits: round to nearest, ties to even.
    EXPECT_EQ(Integer(int64Max).toDouble(), 0x1p63);
    EXPECT_EQ(Integer(int64Min + 1).toDouble(), -0x1p63);
    // From 2^53 on, doubles are 2 apart, so both values here are ties. 2^53 + 1 goes down to 2^53
    // and 2^53 + 3 goes up to 2^53 + 4, each time to the even mantissa.
    EXPECT_EQ(Integer((std::int64_t{1} << 53) + 1).toDouble(), 0x1p53);
    EXPECT_EQ(Integer((std::int64_t{1} << 53) + 3).toDouble(), 0x1p53 + 4);
    EXPECT_EQ(Integer((std::int64_t{1} << 62) + 1023).toDouble(), 0x1p62 + 1024);
    // Beyond: truncation toward zero, even where the nearest lies further out.
    EXPECT_EQ(Integer(power2(63, 1, 0).get()).toDouble(), 0x1p63);
    // Doubles are 2048 apart from 2^63 and 4096 apart from 2^64, so offsets of 2047 and 4095 are
    // dropped although the next double is just 1 away. Below 2^64 the step is 2048 again, so 2^64
    // - 1 becomes 2^64 - 2048.
    EXPECT_EQ(Integer(power2(63, 1, 2047).get()).toDouble(), 0x1p63);
    EXPECT_EQ(Integer(power2(64, 1, 4095).get()).toDouble(), 0x1p64);
    EXPECT_EQ(Integer(power2(64, -1, -4095).get()).toDouble(), -0x1p64);
    EXPECT_EQ(Integer(power2(64, 1, -1).get()).toDouble(), 0x1p64 - 2048);
    EXPECT_EQ(Integer(power2(63, 1, 4095).get()).toDouble(), 0x1p63 + 2048);
}

TEST(IntegerDifferential, DecimalTextOfLargeValues) {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 99);
    for (unsigned long bits : {60UL, 64UL, 100UL, 959UL, 960UL, 1000UL, 2000UL, 5000UL, 20000UL, 70000UL}) {
        for (int i = 0; i < 4; ++i) {
            Ref value;
            mpz_urandomb(value.get(), state, bits);
            if (i % 2 == 1) mpz_neg(value.get(), value.get());
            ASSERT_EQ(Integer(value.get()).toString(), text(value.get())) << bits << " bits";
        }
    }
    gmp_randclear(state);
    // Around the chunk and split sizes: 10^k - 1, 10^k and 10^k + 1.
    for (unsigned long k : {17UL, 18UL, 19UL, 36UL, 287UL, 288UL, 289UL, 576UL, 577UL, 1152UL, 4608UL, 4609UL}) {
        // 10^k - 1 is k nines and 10^k is a one followed by k zeros, so the length changes between
        // them. A conversion that works in groups of digits must write the inner zeros in full
        // here.
        for (long offset : {-1L, 0L, 1L}) {
            Ref value;
            mpz_ui_pow_ui(value.get(), 10, k);
            mpz_add(value.get(), value.get(), Ref(offset).get());
            ASSERT_EQ(Integer(value.get()).toString(), text(value.get())) << "10^" << k << " + " << offset;
            mpz_neg(value.get(), value.get());
            ASSERT_EQ(Integer(value.get()).toString(), text(value.get())) << "-(10^" << k << " + " << offset << ")";
        }
    }
}

TEST(IntegerDifferential, DecimalTextOf64BitValues) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 100000; ++i) {
        const auto value = static_cast<std::int64_t>(random()) >> (random() % 64);
        ASSERT_EQ(Integer(value).toString(), std::to_string(value));
    }
    // The bound is tested before the multiplication, so power * 10 cannot overflow. The last pass
    // uses 10^17; the step to 10^18 then ends the loop.
    for (std::int64_t power = 1; power <= int64Max / 10; power *= 10) {
        for (const std::int64_t value : {power - 1, power, power + 1, -power + 1, -power, -power - 1})
            ASSERT_EQ(Integer(value).toString(), std::to_string(value));
    }
}

TEST(IntegerDifferential, FloorAndCeilingOfDoubles) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // The exponents run from -20 to 179, so the inputs range from tiny fractions, whose floor
        // is 0 or -1, to numbers far beyond 64 bits.
        const double x = std::ldexp(mantissa(random), static_cast<int>(random() % 200) - 20);
        Ref down, up;
        // std::floor and std::ceil return whole doubles and mpz_set_d takes those over exactly, so
        // the reference has no rounding of its own.
        mpz_set_d(down.get(), std::floor(x));
        mpz_set_d(up.get(), std::ceil(x));
        ASSERT_TRUE(same(floorOf(x), down)) << x;
        ASSERT_TRUE(same(ceilingOf(x), up)) << x;
    }
}

TEST(Integer, HandCases) {
    EXPECT_EQ(Integer(0).toString(), "0");
    EXPECT_EQ(Integer(-5).toString(), "-5");
    EXPECT_EQ(Integer(int64Min).toString(), "-9223372036854775808");
    EXPECT_EQ(Integer(int64Max).toString(), "9223372036854775807");
    EXPECT_EQ((Integer(int64Max) + Integer(1)).toString(), "9223372036854775808");
    EXPECT_EQ(pow(Integer(10), 30).toString(), "1000000000000000000000000000000");
    EXPECT_EQ((-pow(Integer(2), 64)).toString(), "-18446744073709551616");
    EXPECT_EQ(floorOf(2.5), Integer(2));
    EXPECT_EQ(ceilingOf(2.5), Integer(3));
    EXPECT_EQ(floorOf(-2.5), Integer(-3));
    EXPECT_EQ(ceilingOf(-2.5), Integer(-2));
    EXPECT_EQ(floorOf(-0.0), Integer(0));
    // The ceiling of -0.5 is negative zero as a double; the Integer must be plain zero.
    EXPECT_EQ(ceilingOf(-0.5), Integer(0));
    EXPECT_EQ(floorOf(-0x1p63), Integer(int64Min));
    EXPECT_EQ(floorOf(0x1p63).toString(), "9223372036854775808");
    EXPECT_EQ(floorOf(1e20).toString(), "100000000000000000000");
    EXPECT_EQ(ceilingOf(-1e20).toString(), "-100000000000000000000");
    // NaN and infinity have no integer near them, so both functions must throw rather than return
    // a value.
    EXPECT_THROW(floorOf(std::nan("")), Failure);
    EXPECT_THROW(ceilingOf(-HUGE_VAL), Failure);
    // Floor and truncation for every sign combination of 7 and 2.
    EXPECT_EQ(quotRem(Integer(7), Integer(2)), std::pair(Integer(3), Integer(1)));
    // In each pair, quotient * divisor + remainder gives the dividend: -3 * 2 - 1 = -7 here, and
    // -4 * 2 + 1 = -7 for divMod.
    EXPECT_EQ(quotRem(Integer(-7), Integer(2)), std::pair(Integer(-3), Integer(-1)));
    EXPECT_EQ(quotRem(Integer(7), Integer(-2)), std::pair(Integer(-3), Integer(1)));
    EXPECT_EQ(quotRem(Integer(-7), Integer(-2)), std::pair(Integer(3), Integer(-1)));
    EXPECT_EQ(divMod(Integer(7), Integer(2)), std::pair(Integer(3), Integer(1)));
    EXPECT_EQ(divMod(Integer(-7), Integer(2)), std::pair(Integer(-4), Integer(1)));
    EXPECT_EQ(divMod(Integer(7), Integer(-2)), std::pair(Integer(-4), Integer(-1)));
    EXPECT_EQ(divMod(Integer(-7), Integer(-2)), std::pair(Integer(3), Integer(-1)));
}

TEST(Integer, MostNegative64BitValueDoesNotOverflow) {
    const Integer minimum(int64Min);
    const Integer beyond(power2(63, 1, 0).get());
    EXPECT_EQ(-minimum, beyond);
    EXPECT_FALSE((-minimum).fitsInt64());
    EXPECT_EQ(abs(minimum), beyond);
    EXPECT_EQ(-beyond, minimum);
    EXPECT_TRUE((-beyond).fitsInt64());
    EXPECT_EQ(quot(minimum, Integer(-1)), beyond);
    // The remainder is 0, but the matching native operation overflows in C++, so this pair of
    // operands needs its own path.
    EXPECT_EQ(rem(minimum, Integer(-1)), Integer(0));
    EXPECT_EQ(floorDiv(minimum, Integer(-1)), beyond);
    EXPECT_EQ(floorMod(minimum, Integer(-1)), Integer(0));
    EXPECT_EQ(minimum * Integer(-1), beyond);
    EXPECT_EQ(Integer(-1) * minimum, beyond);
    EXPECT_EQ(quot(minimum, Integer(1)), minimum);
    EXPECT_EQ(quot(minimum, Integer(2)), Integer(int64Min / 2));
    EXPECT_EQ(quot(minimum, minimum), Integer(1));
    EXPECT_TRUE((beyond - Integer(1)).fitsInt64());
    EXPECT_EQ(beyond - Integer(1), Integer(int64Max));
    EXPECT_LT(Integer(int64Max), beyond);
    EXPECT_LT(-beyond - Integer(1), minimum);
}

TEST(Integer, DivisionByZeroFails) {
    const std::vector<Integer> dividends = {Integer(0), Integer(5), Integer(int64Min), pow(Integer(3), 100)};
    for (const Integer& a : dividends) {
        // The braces form a list of function pointers, which works only while the four functions
        // share one signature.
        for (const auto& divide : {quot, rem, floorDiv, floorMod}) {
            try {
                divide(a, Integer(0));
                // This line is reached only if no exception was thrown. ADD_FAILURE records the
                // failure and lets the other divisors and dividends run.
                ADD_FAILURE() << a.toString() << " / 0 did not fail";
            } catch (const Failure& failure) {
                EXPECT_STREQ(failure.what(), "divide by zero");
            }
        }
        EXPECT_THROW(quotRem(a, Integer(0)), Failure);
        EXPECT_THROW(divMod(a, Integer(0)), Failure);
    }
}

TEST(Integer, CopiesMovesAndAliasing) {
    const Integer big = pow(Integer(7), 40);
    Integer x = big;
    // The reference names x itself, so each operator below reads an operand that it is overwriting
    // at the same time. 7^40 has 113 bits, which makes these operations work on a GMP value.
    Integer& self = x;
    x += self;
    EXPECT_EQ(x, big * Integer(2));
    x -= self;
    EXPECT_EQ(x, Integer(0));
    EXPECT_TRUE(x.fitsInt64());
    x = big;
    x *= self;
    EXPECT_EQ(x, pow(Integer(7), 80));
    x = self;  // self-assignment keeps the value
    EXPECT_EQ(x, pow(Integer(7), 80));
    // Moving a value onto itself must keep it, so the move assignment may not release its storage
    // before it has checked for that.
    x = std::move(self);
    EXPECT_EQ(x, pow(Integer(7), 80));
    Integer moved = std::move(x);
    EXPECT_EQ(moved, pow(Integer(7), 80));
    x = Integer(3);  // a moved-from value can be assigned
    EXPECT_EQ(x, Integer(3));
    moved = Integer(4);  // a GMP value replaced by an inline one
    EXPECT_TRUE(moved.fitsInt64());
    EXPECT_EQ(moved, Integer(4));
    moved = big;
    EXPECT_EQ(moved, big);
    Integer small(9);
    small = big;  // an inline value replaced by a GMP one
    EXPECT_EQ(small, big);
    EXPECT_EQ(Integer(big - big + Integer(1)), Integer(1));
}

TEST(Integer, CopyToGivesTheGmpValue) {
    // The target starts with another value to show that copyTo replaces it. It is used again below
    // for a number of 161 bits.
    Ref out(123);
    Integer(int64Min).copyTo(out.get());
    EXPECT_EQ(text(out.get()), "-9223372036854775808");
    pow(Integer(-3), 101).copyTo(out.get());
    Ref expected;
    mpz_ui_pow_ui(expected.get(), 3, 101);
    // mpz_ui_pow_ui takes an unsigned base, so the power of 3 is negated afterwards; the exponent
    // 101 is odd, so (-3)^101 is negative.
    mpz_neg(expected.get(), expected.get());
    EXPECT_EQ(mpz_cmp(out.get(), expected.get()), 0);
}
