/*
 * Carries out the Integer operations that leave the 64-bit range, and the conversions to and from
 * doubles and text. A value that fits in 64 bits sits in small_ with big_ null; any other is a GMP
 * number owned through big_. Operand shows either form to GMP, and normalise brings a result back
 * inline whenever it fits, so a number has just one representation. Comparison relies on that
 * rule. Toward the end, decimal text is written from right to left into buffers of known size.
 */
#include "integer.hpp"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "failure.hpp"
#include "mpz.hpp"

static_assert(GMP_LIMB_BITS == 64 && GMP_NAIL_BITS == 0, "one GMP limb holds a 64-bit magnitude");
// mpz_fits_slong_p, mpz_get_si and mpz_set_si work on long, so a narrower long would break the
// test for what fits inline.
static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long is 64 bits");

namespace {

struct MpzDeleter {
    // mpz_clear frees only the limbs; the struct itself came from new and needs its own delete.
    void operator()(mpz_ptr value) const noexcept {
        mpz_clear(value);
        delete value;
    }
};
using OwnedMpz = std::unique_ptr<__mpz_struct, MpzDeleter>;

OwnedMpz makeMpz() {
    OwnedMpz value(new __mpz_struct);
    mpz_init(value.get());
    return value;
}

}  // namespace

// An operand in GMP form: a GMP value as it stands, an inline value as a
// read-only view of one limb on the stack, so no allocation is made.
struct Integer::Operand {
    explicit Operand(Raw x) noexcept : value(x.big) {
        if (value) return;
        limb = magnitude(x.small);
        // The size argument carries the sign: -5 becomes the limb 5 with size -1, and 0 must have
        // size 0, GMP's form of zero.
        value = mpz_roinit_n(&view, &limb, x.small < 0 ? -1 : x.small > 0 ? 1 : 0);
    }
    explicit Operand(const Integer& x) noexcept : Operand(x.raw()) {}
    // For an inline operand, value points into this object's own view and view at its own limb, so
    // a copy would point into the source.
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    mpz_srcptr value;
    mp_limb_t limb = 0;
    __mpz_struct view{};
};

Integer::Integer(mpz_srcptr value) {
    if (mpz_fits_slong_p(value))
        small_ = mpz_get_si(value);
    else
        big_ = cloneBig(value);
}

// Takes ownership of owned: it is either handed back in the result or destroyed here, so the
// caller must not use the old pointer again.
Integer::Raw Integer::normalise(mpz_ptr owned) noexcept {
    if (!mpz_fits_slong_p(owned)) return {0, owned};
    const std::int64_t value = mpz_get_si(owned);
    destroyBig(owned);
    return {value, nullptr};
}

mpz_ptr Integer::cloneBig(mpz_srcptr value) {
    OwnedMpz copy(new __mpz_struct);
    mpz_init_set(copy.get(), value);
    return copy.release();
}

void Integer::destroyBig(mpz_ptr value) noexcept { MpzDeleter{}(value); }

// Reuses the limbs of an existing target. The caller must store the returned pointer, which is new
// when target is null.
mpz_ptr Integer::assignBig(mpz_ptr target, mpz_srcptr value) {
    if (!target) return cloneBig(value);
    mpz_set(target, value);
    return target;
}

// The value modulo 2^64 as a signed number. GMP stores a magnitude, so a negative value is negated
// in unsigned arithmetic: -(2^64 + 3) has the low limb 3 and gives -3.
std::int64_t Integer::lowBits(mpz_srcptr value) noexcept {
    const std::uint64_t low = mpz_getlimbn(value, 0);
    return static_cast<std::int64_t>(mpz_sgn(value) < 0 ? 0 - low : low);
}

// A GMP value lies outside the 64-bit range, so against an inline value its
// sign decides.
int Integer::compareBig(Raw lhs, Raw rhs) noexcept {
    if (lhs.big && rhs.big) return mpz_cmp(lhs.big, rhs.big);
    // At least one side must be a GMP value. A negative rhs.big lies below every inline value, so
    // the result is 1.
    return lhs.big ? mpz_sgn(lhs.big) : -mpz_sgn(rhs.big);
}

Integer::Raw Integer::combineBig(Raw lhs, Raw rhs, void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    const Operand a(lhs);
    const Operand b(rhs);
    // A GMP lhs is overwritten and may then be freed by normalise, so the caller must replace its
    // pointer with the result. GMP allows the output to be an input too, which also covers lhs and
    // rhs being the same number.
    mpz_ptr out = lhs.big ? lhs.big : makeMpz().release();
    operation(out, a.value, b.value);
    return normalise(out);
}

// Negation can cross the range either way: -2^63 is inline but 2^63 is not. The operand is left
// unchanged.
Integer::Raw Integer::negateBig(Raw value) {
    const Operand a(value);
    OwnedMpz out = makeMpz();
    mpz_neg(out.get(), a.value);
    return normalise(out.release());
}

Integer::RawPair Integer::divideBig(Raw a, Raw b, Rounding rounding) {
    const Operand x(a);
    const Operand y(b);
    // Tested before GMP is called, because GMP's own division by zero ends the process instead of
    // throwing.
    if (mpz_sgn(y.value) == 0) throw Failure("divide by zero");
    OwnedMpz q = makeMpz();
    OwnedMpz r = makeMpz();
    // Truncation gives the remainder the sign of the dividend, flooring that of the divisor: -7 by
    // 2 is -3 rest -1 when truncated, -4 rest 1 when floored.
    if (rounding == Rounding::truncate)
        mpz_tdiv_qr(q.get(), r.get(), x.value, y.value);
    else
        mpz_fdiv_qr(q.get(), r.get(), x.value, y.value);
    return {normalise(q.release()), normalise(r.release())};
}

// Even two inline operands can need a GMP result: the divisor of -2^63 and 0 is 2^63.
Integer::Raw Integer::gcdBig(Raw a, Raw b) {
    const Operand x(a);
    const Operand y(b);
    OwnedMpz out = makeMpz();
    mpz_gcd(out.get(), x.value, y.value);
    return normalise(out.release());
}

void Integer::cancelCommonFactorBig(Integer& a, Integer& b) {
    const Integer divisor = gcd(a, b);
    // A divisor of 0 means that both are zero, and dividing by it would fail; 1 leaves nothing to
    // cancel. Otherwise both divisions are exact and keep the signs.
    if (divisor <= 1) return;
    a = quot(a, divisor);
    b = quot(b, divisor);
}

std::strong_ordering Integer::compareProductsBig(const Integer& a, const Integer& b, const Integer& c,
                                                const Integer& d) {
    return a * b <=> c * d;
}

Integer Integer::productSumBig(const Integer& a, const Integer& b, const Integer& c, const Integer& d) {
    return a * b + c * d;
}

Integer Integer::productDifferenceBig(const Integer& a, const Integer& b, const Integer& c, const Integer& d) {
    return a * b - c * d;
}

// Squaring and multiplying stay inline until a step overflows; GMP then
// computes the power from the start.
Integer pow(const Integer& base, unsigned long exponent) {
    if (!base.big_) {
        std::int64_t result = 1;
        std::int64_t square = base.small_;
        bool overflow = false;
        for (unsigned long rest = exponent; !overflow;) {
            if (rest & 1) overflow = __builtin_mul_overflow(result, square, &result);
            rest >>= 1;
            // Leaves before a square that nobody needs: 10^10 to the power 1 is done here, though
            // 10^20 would overflow.
            if (rest == 0) break;
            // An overflow of result must survive this step, so it is tested first and the squaring
            // is then skipped.
            overflow = overflow || __builtin_mul_overflow(square, square, &square);
        }
        if (!overflow) return result;
    }
    const Integer::Operand x(base);
    OwnedMpz out = makeMpz();
    mpz_pow_ui(out.get(), x.value, exponent);
    return Integer(Integer::normalise(out.release()));
}

Integer Integer::fromWholeDouble(double value, const char* operation) {
    if (!std::isfinite(value)) throw Failure(std::string(operation) + ": not a finite number");
    // Both bounds are exact doubles. The upper one is excluded because 2^63 is one more than the
    // largest inline value.
    if (value >= -0x1p63 && value < 0x1p63) return static_cast<std::int64_t>(value);
    OwnedMpz out = makeMpz();
    mpz_set_d(out.get(), value);
    return Integer(normalise(out.release()));
}

Integer floorOf(double x) { return Integer::fromWholeDouble(std::floor(x), "Integer.floorOf"); }

Integer ceilingOf(double x) { return Integer::fromWholeDouble(std::ceil(x), "Integer.ceilingOf"); }

// out must already be initialised, as both calls assign to an existing GMP value.
void Integer::copyTo(mpz_ptr out) const {
    if (big_)
        mpz_set(out, big_);
    else
        mpz_set_si(out, small_);
}

// Decimal text. A GMP magnitude is cut into chunks of 18 digits (10^18 fits
// in a limb); a long one is first split in halves by the powers
// 10^(18 * 2^i), so the conversion takes subquadratic time.
namespace {

constexpr std::size_t chunkDigits = 18;
constexpr unsigned long chunkBase = 1'000'000'000'000'000'000UL;
// Values of up to 2^splitLevel chunks are cut by repeated division.
constexpr std::size_t splitLevel = 4;

// Writes the digits of value ending just before end, two at a time;
// returns their start.
char* writeDigits(std::uint64_t value, char* end) {
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (; value >= 100; value /= 100) {
        const std::size_t pair = 2 * (value % 100);
        *--end = pairs[pair + 1];
        *--end = pairs[pair];
    }
    // Below 100 a lone digit is written without a leading zero, and 0 itself gives "0".
    if (value >= 10) {
        *--end = pairs[2 * value + 1];
        *--end = pairs[2 * value];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// Writes value (below 10^18) as exactly 18 digits ending just before end.
void writeChunk(unsigned long value, char* end) {
    // The fixed count keeps inner zeros: a chunk of 42 becomes sixteen zeros and then 42.
    for (std::size_t i = 0; i < chunkDigits; ++i) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Writes a non-negative value below 10^(18 * count) as exactly 18 * count digits.
void writeChunks(mpz_srcptr value, std::size_t count, char* out) {
    Mpz rest(value);
    char* end = out + count * chunkDigits;
    // The call leaves the quotient in rest and returns the remainder, so the lowest chunk is
    // written first, at the right.
    for (std::size_t i = 0; i < count; ++i, end -= chunkDigits) writeChunk(mpz_tdiv_q_ui(rest, rest, chunkBase), end);
}

// Writes a non-negative value below 10^(18 * 2^level) as exactly that many
// digits; powers[i] is 10^(18 * 2^i).
void writeSplit(mpz_srcptr value, std::size_t level, const std::vector<OwnedMpz>& powers, char* out) {
    if (level <= splitLevel) {
        writeChunks(value, std::size_t{1} << level, out);
        return;
    }
    Mpz high;
    Mpz low;
    // Both halves lie below the divisor, as the next level requires. At level 5 the divisor is
    // 10^288, and low starts 288 digits after high.
    mpz_tdiv_qr(high, low, value, powers[level - 1].get());
    writeSplit(high, level - 1, powers, out);
    writeSplit(low, level - 1, powers, out + (chunkDigits << (level - 1)));
}

std::string bigText(mpz_srcptr value) {
    Mpz absolute;
    mpz_abs(absolute, value);
    // At least as many digits as the magnitude has.
    const std::size_t chunks = (mpz_sizeinbase(absolute, 10) + chunkDigits - 1) / chunkDigits;
    std::string digits;
    if (chunks <= std::size_t{1} << splitLevel) {
        digits.resize(chunks * chunkDigits);
        writeChunks(absolute, chunks, digits.data());
    } else {
        // The smallest level with enough room: 17 chunks need level 5, which is 32 chunks or 576
        // digits, the spare ones being leading zeros.
        std::size_t level = 0;
        while ((std::size_t{1} << level) < chunks) ++level;
        std::vector<OwnedMpz> powers;
        powers.push_back(makeMpz());
        mpz_set_ui(powers.back().get(), chunkBase);
        // Each power is the square of the one before: 10^18, 10^36, 10^72. The top split uses
        // powers[level - 1], so level entries are enough.
        while (powers.size() < level) {
            OwnedMpz next = makeMpz();
            mpz_mul(next.get(), powers.back().get(), powers.back().get());
            powers.push_back(std::move(next));
        }
        digits.resize(chunkDigits << level);
        writeSplit(absolute, level, powers, digits.data());
    }
    // Drops the padding. A digit other than 0 is found because a GMP value is never zero.
    const std::size_t start = digits.find_first_not_of('0');
    std::string text;
    text.reserve(digits.size() - start + 1);
    if (mpz_sgn(value) < 0) text.push_back('-');
    text.append(digits, start);
    return text;
}

}  // namespace

std::string Integer::toString() const {
    if (big_) return bigText(big_);
    // The longest inline text, that of -2^63, has 19 digits and a sign.
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* start = writeDigits(magnitude(small_), end);
    if (small_ < 0) *--start = '-';
    return std::string(start, end);
}
