#include "show.hpp"

#include <gmp.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "mpz.hpp"

namespace {

// A negative number's text is enclosed in a context above 6.
std::string enclosedWhenNegative(std::string text, bool negative, int context) {
    if (negative && context > 6) return parenthesised(text);
    return text;
}


// The value times 10^power, for a power of either sign, compared with other:
// a negative power scales other instead.
int compareScaled(mpz_srcptr value, int power, mpz_srcptr other) {
    Mpz scaled, ten;
    mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(power < 0 ? -power : power));
    if (power >= 0) {
        mpz_mul(scaled, value, ten);
        return mpz_cmp(scaled, other);
    }
    mpz_mul(scaled, other, ten);
    return mpz_cmp(value, scaled);
}

// floor(n * log10(2)) for the binary exponents that doubles have, from
// 78913 / 2^18, slightly below log10(2): the result may be off by one, which
// the correction of the decimal exponent absorbs.
int floorLog10OfPowerOfTwo(int n) {
    const std::int64_t product = static_cast<std::int64_t>(n) * 78913;
    return static_cast<int>(product >= 0 ? product / 262144 : -((-product + 262143) / 262144));
}

// Fixed notation for 0 <= k <= 7, exponent notation otherwise.
std::string layout(const DecimalDigits& decimal) {
    const std::string& digits = decimal.digits;
    const int k = decimal.exponent;
    std::string text;
    if (k >= 0 && k <= 7) {
        const auto whole = static_cast<std::size_t>(k);
        if (whole == 0) {
            text = "0";
        } else {
            text = digits.substr(0, whole);
            text.append(whole - text.size(), '0');
        }
        text += '.';
        text += digits.size() > whole ? digits.substr(whole) : "0";
        return text;
    }
    text = digits.substr(0, 1);
    text += '.';
    text += digits.size() > 1 ? digits.substr(1) : "0";
    text += 'e';
    text += std::to_string(k - 1);
    return text;
}

}  // namespace

std::string show(const Integer& value, int context) {
    return enclosedWhenNegative(value.toString(), value.sign() < 0, context);
}

std::string show(std::int64_t value, int context) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return enclosedWhenNegative(std::string(buffer, end), value < 0, context);
}

std::string show(const Rational& value, int context) {
    std::string text = show(value.numerator(), 8);
    text += " % ";
    text += show(value.denominator(), 8);
    if (context > 7) return parenthesised(text);
    return text;
}

std::string show(double value, int context) {
    if (std::isnan(value)) return "NaN";
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::string text;
    if (std::isinf(magnitude))
        text = "Infinity";
    else if (magnitude == 0.0)
        text = "0.0";
    else
        text = layout(shortestDigits(magnitude));
    if (negative) text.insert(0, 1, '-');
    return enclosedWhenNegative(std::move(text), negative, context);
}

DecimalDigits shortestDigits(double x) {
    // x = f * 2^e.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t hidden = std::uint64_t{1} << 52;
    const std::uint64_t f = biased == 0 ? fraction : fraction | hidden;
    const int e = biased == 0 ? -1074 : biased - 1075;

    // r / s is x, mUp / s and mDn / s the half-gaps to the neighbouring doubles;
    // at the lower end of a binade the gap below is half the gap above.
    Mpz r(f), s(1), mUp(1), mDn(1);
    const bool binadeStart = f == hidden;
    if (e >= 0) {
        Mpz be;
        mpz_ui_pow_ui(be, 2, static_cast<unsigned long>(e));
        mpz_mul(r, r, be);
        mpz_set(mDn, be);
        if (binadeStart) {
            mpz_mul_2exp(r, r, 2);
            mpz_set_ui(s, 4);
            mpz_mul_2exp(mUp, be, 1);
        } else {
            mpz_mul_2exp(r, r, 1);
            mpz_set_ui(s, 2);
            mpz_set(mUp, be);
        }
    } else if (e > -1074 && binadeStart) {
        mpz_mul_2exp(r, r, 2);
        mpz_mul_2exp(s, s, static_cast<unsigned long>(1 - e) + 1);
        mpz_set_ui(mUp, 2);
    } else {
        mpz_mul_2exp(r, r, 1);
        mpz_mul_2exp(s, s, static_cast<unsigned long>(-e) + 1);
    }

    // k: the smallest integer with r + mUp <= 10^k * s, from an estimate by
    // the binary magnitude of x, corrected in either direction.
    Mpz high;
    mpz_add(high, r, mUp);
    const int binaryLength = e + static_cast<int>(std::bit_width(f));
    int k = floorLog10OfPowerOfTwo(binaryLength - 1);
    while (compareScaled(s, k - 1, high) >= 0) --k;
    while (compareScaled(s, k, high) < 0) ++k;

    Mpz power;
    mpz_ui_pow_ui(power, 10, static_cast<unsigned long>(k < 0 ? -k : k));
    if (k >= 0) {
        mpz_mul(s, s, power);
    } else {
        mpz_mul(r, r, power);
        mpz_mul(mUp, mUp, power);
        mpz_mul(mDn, mDn, power);
    }

    // Digits until the rest lies strictly inside one of the boundaries.
    DecimalDigits result{"", k};
    Mpz digit, sum;
    for (;;) {
        mpz_mul_ui(r, r, 10);
        mpz_fdiv_qr(digit, r, r, s);
        mpz_mul_ui(mUp, mUp, 10);
        mpz_mul_ui(mDn, mDn, 10);
        const auto d = static_cast<char>('0' + mpz_get_ui(digit));
        const bool low = mpz_cmp(r, mDn) < 0;
        mpz_add(sum, r, mUp);
        const bool high = mpz_cmp(sum, s) > 0;
        if (!low && !high) {
            result.digits += d;
            continue;
        }
        bool roundUp = high;
        if (low && high) {
            mpz_mul_2exp(sum, r, 1);
            roundUp = mpz_cmp(sum, s) >= 0;
        }
        result.digits += roundUp ? static_cast<char>(d + 1) : d;
        return result;
    }
}
