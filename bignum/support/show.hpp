// Printed forms of values. Each form is written in a context precedence
// (0 to 11) that decides only whether it is enclosed in parentheses: a
// negative number above 6, a rational above 7, an optional value holding a
// value at 11.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "integer.hpp"
#include "rational.hpp"

std::string show(const Integer& value, int context = 0);
std::string show(std::int64_t value, int context = 0);
std::string show(double value, int context = 0);
std::string show(const Rational& value, int context = 0);

template <std::integral T>
    requires(!std::same_as<T, std::int64_t>)
std::string show(T value, int context = 0) {
    return show(static_cast<std::int64_t>(value), context);
}

template <class T>
std::string show(const std::vector<T>& items, int context = 0);
template <class... T>
std::string show(const std::tuple<T...>& items, int context = 0);
template <class A, class B>
std::string show(const std::pair<A, B>& items, int context = 0);
template <class T>
std::string show(const std::optional<T>& value, int context = 0);

// The digits d1 d2 ... dn and exponent k of a finite positive double x,
// x ~ 0.d1d2...dn * 10^k, by free-format shortest digit generation with both
// rounding boundaries exclusive, in exact integer arithmetic.
struct DecimalDigits {
    std::string digits;
    int exponent;
};
DecimalDigits shortestDigits(double x);

// "(" text ")". (Appending, rather than "(" + text, keeps GCC 12 from a
// false -Wrestrict warning.)
inline std::string parenthesised(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '(';
    result += text;
    result += ')';
    return result;
}

template <class T>
std::string show(const std::vector<T>& items, int) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += show(items[i], 0);
    }
    text += ']';
    return text;
}

template <class... T>
std::string show(const std::tuple<T...>& items, int) {
    std::string text;
    std::apply(
        [&text](const auto&... item) {
            std::size_t index = 0;
            ((text += index++ == 0 ? "" : ",", text += show(item, 0)), ...);
        },
        items);
    return parenthesised(text);
}

template <class A, class B>
std::string show(const std::pair<A, B>& items, int) {
    std::string text = show(items.first, 0);
    text += ',';
    text += show(items.second, 0);
    return parenthesised(text);
}

template <class T>
std::string show(const std::optional<T>& value, int context) {
    if (!value) return "Nothing";
    std::string text = "Just ";
    text += show(*value, 11);
    if (context >= 11) return parenthesised(text);
    return text;
}
