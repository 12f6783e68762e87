// The D up to 1000 whose Pell equation x^2 - D y^2 = 1 has the largest minimal
// solution x, found among the convergents of sqrt(D).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// The convergent h / k, the partial quotient a that produced it, and the
// denominator q and offset m of the expansion.
struct ConvergentState {
    Integer h;
    Integer k;
    Integer a;
    Integer q;
    Integer m;
};

// ceiling((sqrt(D) + m) / q - 1.0) in double precision: the floor of the
// irrational quotient, with the square root taken afresh.
Integer nextPartialQuotient(const Integer& D, const Integer& m, const Integer& q) {
    return ceilingOf((std::sqrt(D.toDouble()) + m.toDouble()) / q.toDouble() - 1.0);
}

// Steps the expansion on from cur until a convergent h / k has
// h^2 - D k^2 = 1, and gives that h.
Integer pellSearch(ConvergentState prev, ConvergentState cur, const Integer& D) {
    for (;;) {
        Integer nextQ = floorDiv(D - cur.m * cur.m, cur.q);
        Integer nextA = nextPartialQuotient(D, cur.m, nextQ);
        Integer nextH = nextA * cur.h + prev.h;
        Integer nextK = nextA * cur.k + prev.k;
        Integer nextM = nextQ * nextA - cur.m;
        if (nextH * nextH - (D * nextK) * nextK == 1) return nextH;
        prev = std::move(cur);
        cur = {std::move(nextH), std::move(nextK), std::move(nextA), std::move(nextQ),
               std::move(nextM)};
    }
}

// 0 for a perfect square; the first convergent tested is the one after r / 1.
Integer minimalPellX(const Integer& D) {
    const Integer r = floorOf(std::sqrt(D.toDouble()));
    if (r * r == D) return 0;
    return pellSearch({1, 0, 0, 0, 0}, {r, 1, r, 1, r}, D);
}

std::vector<Integer> pellXs() {
    std::vector<Integer> xs;
    for (Integer D = 1; D <= 1000; D += 1) xs.push_back(minimalPellX(D));
    return xs;
}

// The position, counted from 1, of the first occurrence of value.
std::optional<std::int64_t> positionOf(const std::vector<Integer>& items, const Integer& value) {
    const auto found = std::find(items.begin(), items.end(), value);
    if (found == items.end()) return std::nullopt;
    return found - items.begin() + 1;
}

// Position i of pellXs holds D = i: the largest solution's first position.
std::optional<std::int64_t> largestPellD() {
    const std::vector<Integer> xs = pellXs();
    return positionOf(xs, maximum(xs));
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(largestPellD())); });
}
