// The number at the start of a command-line argument, read as atoi, atol and
// atoll read it: leading blanks (space, tab, line feed, vertical tab, form
// feed, carriage return), an optional sign, then decimal digits up to the
// first other character; text without digits reads as 0. Unlike them, a
// number outside the range of the type is detected: the result is empty.
#pragma once

#include <charconv>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace common {

template <std::signed_integral T>
std::optional<T> readLeadingNumber(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    unsigned long long magnitude = 0;  // left at 0 when no digit follows
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec;
    const auto largest = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    if (error == std::errc::result_out_of_range || magnitude > largest + (negative ? 1 : 0)) return std::nullopt;
    // Unsigned negation wraps modulo 2^64, and the conversion back is exact.
    return static_cast<T>(static_cast<long long>(negative ? 0 - magnitude : magnitude));
}

}  // namespace common
