// Failures of the arbitrary-precision programs. A Failure carries the
// message that the program frame writes after the program's name; the
// operations below raise the system's failures with their fixed wording.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "<operation>: empty list", for the list operations below.
[[noreturn]] void failEmptyList(std::string_view operation);

// The failure of a case analysis at a source position ("74:(5,20)-(15,15)")
// that meets a value without a matching alternative: "<position>: no
// alternative of this case analysis matches the value (its patterns are not
// exhaustive)" and a line break, so that standard error ends in an empty line.
[[noreturn]] void failNoAlternative(std::string_view position);

// A source position that evaluates the undefined value. The message is the
// line "the undefined value was evaluated", the line "call stack:" and
// "  undefinedValue, called at <source>:<line>:<column> in module <source> of
// package puzzles".
struct CallSite {
    std::string_view source;  // the program's name, as "76"
    int line;
    int column;
};
[[noreturn]] void failUndefined(CallSite site);

// The undefined value of any type: evaluating it is a failure.
template <class T>
[[noreturn]] T undefinedValue(CallSite site) {
    failUndefined(site);
}

// "<file>: File.open: <kind> (<strerror text>)" for a file that cannot be
// opened with the given errno; a directory gives "inappropriate type (is a directory)".
std::string openFailureMessage(std::string_view file, int error);
// "<file>: File.read: invalid argument (invalid byte sequence)".
std::string decodeFailureMessage(std::string_view file);

// The first element; fails on an empty list.
template <class T>
const T& first(const std::vector<T>& items) {
    if (items.empty()) failEmptyList("List.first");
    return items.front();
}

// The largest element (the last of equal largest ones); fails on an empty list.
template <class T>
const T& maximum(const std::vector<T>& items) {
    if (items.empty()) failEmptyList("List.maximum");
    const T* best = &items.front();
    for (const T& item : items)
        if (!(item < *best)) best = &item;
    return *best;
}

// f(...f(f(x0, x1), x2)..., xn); fails on an empty list.
template <class T, class F>
T foldLeft1(const std::vector<T>& items, F f) {
    if (items.empty()) failEmptyList("List.foldLeft1");
    T acc = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) acc = f(std::move(acc), items[i]);
    return acc;
}
