// Decimal parse of integers: optional white space around the number, any
// number of matching parentheses, an optional negation "-", and a decimal
// numeral (leading zeros allowed), or a hexadecimal one after 0x/0X, or an
// octal one after 0o/0O. Anything else fails with "Parse.readInteger: no parse".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "integer.hpp"

Integer readInteger(std::string_view text);
// The same parse into 64 bits: a value outside the range wraps modulo 2^64.
std::int64_t readInt64(std::string_view text);

// White space: blank, tab, line feed, vertical tab, form feed, carriage
// return, no-break space and the other Unicode space separators.
bool isWhiteSpace(char32_t c);

// The length in bytes of the white space character, in UTF-8, that text
// starts with, or 0.
std::size_t whiteSpaceLength(std::string_view text);
