// An ordered cycle of six four-digit figurate numbers, an octagonal one first
// and then one of each other family, in which the last two digits of every
// number begin the next: printed as a tuple, then its sum.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "show.hpp"

namespace {

using Cycle = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                         std::int64_t>;

// The formula's values for n = from, ..., to, computed in double precision and
// converted to the nearest integer, halves to even.
template <class Formula>
std::vector<std::int64_t> figurates(int from, int to, Formula formula) {
    std::vector<std::int64_t> values;
    for (int n = from; n <= to; ++n)
        values.push_back(static_cast<std::int64_t>(std::nearbyint(formula(static_cast<double>(n)))));
    return values;
}

const std::vector<std::int64_t> triangleNumbers =
    figurates(45, 140, [](double n) { return n * (n + 1) / 2; });
const std::vector<std::int64_t> squareNumbers = figurates(32, 99, [](double n) { return n * n; });
const std::vector<std::int64_t> pentagonalNumbers =
    figurates(26, 81, [](double n) { return n * (3 * n - 1) / 2; });
const std::vector<std::int64_t> hexagonalNumbers =
    figurates(23, 70, [](double n) { return n * (2 * n - 1); });
const std::vector<std::int64_t> heptagonalNumbers =
    figurates(21, 63, [](double n) { return n * (5 * n - 3) / 2; });
const std::vector<std::int64_t> octagonalNumbers =
    figurates(19, 58, [](double n) { return n * (3 * n - 2); });

// The families after the octagonal one, chosen by position 0 to 4.
const std::array<const std::vector<std::int64_t>*, 5> polygonLists = {
    &triangleNumbers, &squareNumbers, &pentagonalNumbers, &hexagonalNumbers, &heptagonalNumbers};

// The decimal text of x without its first two characters equals the first
// two characters of that of y.
bool linked(std::int64_t x, std::int64_t y) {
    const std::string textX = std::to_string(x), textY = std::to_string(y);
    return (textX.size() > 2 ? textX.substr(2) : std::string()) == textY.substr(0, 2);
}

// The numbers of a cycle as far as it is built, with the positions of the
// families of its places 1 to 5.
struct Chain {
    std::array<std::int64_t, 6> numbers{};
    std::array<int, 5> positions{};
};

// Fills place `place` (1 to 5) of the chain and the places after it: every
// family not yet used, in ascending position, each list from its first entry.
// Every closed cycle goes to yield; returns false once yield asks to stop.
template <class Yield>
bool extend(Chain& chain, int place, Yield& yield) {
    const auto usedEnd = chain.positions.begin() + (place - 1);
    for (int position = 0; position < 5; ++position) {
        if (std::find(chain.positions.begin(), usedEnd, position) != usedEnd) continue;
        chain.positions[place - 1] = position;
        for (const std::int64_t x : *polygonLists[position]) {
            if (!linked(chain.numbers[place - 1], x)) continue;
            chain.numbers[place] = x;
            if (place < 5) {
                if (!extend(chain, place + 1, yield)) return false;
            } else if (linked(x, chain.numbers[0])) {
                const auto& [a, b, c, d, e, f] = chain.numbers;
                if (!yield(Cycle{a, b, c, d, e, f})) return false;
            }
        }
    }
    return true;
}

// The cycles that start from the given numbers, handed to yield in
// enumeration order until it returns false.
template <class Yield>
void cyclesFrom(const std::vector<std::int64_t>& starts, Yield yield) {
    for (const std::int64_t a : starts) {
        Chain chain;
        chain.numbers[0] = a;
        if (!extend(chain, 1, yield)) return;
    }
}

template <class Yield>
void cycles(Yield yield) {
    cyclesFrom(octagonalNumbers, yield);
}

// The search stops at the first cycle; there being none is a failure.
Cycle firstCycle() {
    std::vector<Cycle> found;
    cycles([&found](const Cycle& cycle) {
        found.push_back(cycle);
        return false;
    });
    return first(found);
}

std::int64_t cycleSum(const Cycle& cycle) {
    const auto& [a, b, c, d, e, f] = cycle;
    return a + b + c + d + e + f;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] {
        const Cycle cycle = firstCycle();
        printLine(show(cycle));
        printLine(show(cycleSum(cycle)));
    });
}
