#include "parse.hpp"

#include <gmp.h>

#include <cstddef>
#include <optional>
#include <string>

#include "failure.hpp"
#include "mpz.hpp"

namespace {

[[noreturn]] void failNoParse() { throw Failure("Parse.readInteger: no parse"); }

// A numeral as the parse found it: its sign, base and digit characters.
struct Numeral {
    bool negative;
    unsigned base;
    std::string_view digits;
};

// The value of a digit character in the base, or base itself when it is not one.
unsigned digitValue(char c, unsigned base) {
    unsigned value = base;
    if (c >= '0' && c <= '9')
        value = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
        value = static_cast<unsigned>(c - 'a') + 10;
    else if (c >= 'A' && c <= 'F')
        value = static_cast<unsigned>(c - 'A') + 10;
    return value < base ? value : base;
}

// Reads the text by the grammar
//   number  = space* ( "(" number ")" | "-" space* numeral | numeral ) space*
//   numeral = decimal digits | ("0x" | "0X") hex digits | ("0o" | "0O") octal digits
// so that the sign stands directly before the numeral, inside any
// parentheses. The parentheses are counted, not recursed into, so that no
// depth of them can exhaust the stack.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Numeral numeral() {
        std::size_t open = 0;
        skipSpace();
        while (take('(')) {
            ++open;
            skipSpace();
        }
        const bool negative = take('-');
        if (negative) skipSpace();
        Numeral result = unsignedNumeral();
        result.negative = negative;
        skipSpace();
        for (; open > 0; --open) {
            if (!take(')')) failNoParse();
            skipSpace();
        }
        if (position_ != text_.size()) failNoParse();
        return result;
    }

private:
    Numeral unsignedNumeral() {
        unsigned base = 10;
        if (text_.substr(position_, 2) == "0x" || text_.substr(position_, 2) == "0X")
            base = 16;
        else if (text_.substr(position_, 2) == "0o" || text_.substr(position_, 2) == "0O")
            base = 8;
        // "0x" or "0o" without a digit after it is the numeral 0 followed by a letter.
        if (base != 10 && (position_ + 2 >= text_.size() || digitValue(text_[position_ + 2], base) == base))
            base = 10;
        if (base != 10) position_ += 2;
        const std::size_t start = position_;
        while (position_ < text_.size() && digitValue(text_[position_], base) < base) ++position_;
        if (position_ == start) failNoParse();
        return {false, base, text_.substr(start, position_ - start)};
    }

    bool take(char c) {
        if (position_ < text_.size() && text_[position_] == c) {
            ++position_;
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (const std::size_t length = whiteSpaceLength(text_.substr(position_))) position_ += length;
    }

    std::string_view text_;
    std::size_t position_ = 0;
};

// The magnitude of the numeral in machine arithmetic, or nothing when it
// passes 2^63 - 1.
std::optional<std::int64_t> machineMagnitude(const Numeral& numeral) {
    std::int64_t magnitude = 0;
    for (const char c : numeral.digits)
        if (__builtin_mul_overflow(magnitude, numeral.base, &magnitude) ||
            __builtin_add_overflow(magnitude, digitValue(c, numeral.base), &magnitude))
            return std::nullopt;
    return magnitude;
}


// The value of a numeral past 64 bits, by GMP's conversion, which takes
// subquadratic time in the number of digits. The digits are all valid in
// the base, so the conversion cannot fail.
Integer gmpValue(const Numeral& numeral) {
    const std::string digits(numeral.digits);  // GMP reads a null-terminated string
    Mpz value;
    mpz_set_str(value, digits.c_str(), static_cast<int>(numeral.base));
    if (numeral.negative) mpz_neg(value, value);
    return Integer(value);
}

}  // namespace

bool isWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// Every white space character takes one to three bytes in UTF-8; the
// shortest form of each is the only one accepted.
std::size_t whiteSpaceLength(std::string_view text) {
    const auto byte = [text](std::size_t i) -> char32_t {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const auto continuation = [&byte](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    const char32_t first = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    if (first != 0 && first < 0x80) {
        length = 1;
        c = first;
    } else if ((first & 0xE0) == 0xC0 && continuation(1)) {
        length = 2;
        c = (first & 0x1F) << 6 | (byte(1) & 0x3F);
    } else if ((first & 0xF0) == 0xE0 && continuation(1) && continuation(2)) {
        length = 3;
        c = (first & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    }
    const bool shortest = length == 1 || (length == 2 && c >= 0x80) || (length == 3 && c >= 0x800);
    return shortest && isWhiteSpace(c) ? length : 0;
}

Integer readInteger(std::string_view text) {
    const Numeral numeral = Reader(text).numeral();
    if (const std::optional<std::int64_t> magnitude = machineMagnitude(numeral))
        return numeral.negative ? -*magnitude : *magnitude;
    return gmpValue(numeral);
}

std::int64_t readInt64(std::string_view text) {
    const Numeral numeral = Reader(text).numeral();
    // Unsigned arithmetic wraps modulo 2^64; the conversion back is two's complement.
    std::uint64_t magnitude = 0;
    for (const char c : numeral.digits) magnitude = magnitude * numeral.base + digitValue(c, numeral.base);
    return static_cast<std::int64_t>(numeral.negative ? 0 - magnitude : magnitude);
}
