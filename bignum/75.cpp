// How many perimeters up to 1500000 belong to exactly one right triangle with
// integer sides. Every primitive triangle comes from m > n >= 1, coprime and
// of opposite parity, with perimeter 2m(m + n); each multiple of it up to the
// limit counts one more triangle for that perimeter.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

const Integer perimeterLimit = 1500000;

// The limit as a double, the form in which both bounds use it.
double limit() { return perimeterLimit.toDouble(); }

// The number of triangles found for each perimeter from 0 to the limit, as a
// dense array: the count 0 stands for a perimeter that no triangle has.
using CountMap = std::vector<std::int64_t>;

CountMap emptyCountMap() { return CountMap(static_cast<std::size_t>(limit()) + 1, 0); }

// The largest m tried.
std::int64_t largestM() { return static_cast<std::int64_t>(std::floor(std::sqrt(limit() / 2.0))); }

// The n from 1 to m - 1 with m * n even and gcd(m, n) = 1, ascending.
std::vector<std::int64_t> oppositeParityCoprimes(std::int64_t m) {
    std::vector<std::int64_t> coprimes;
    for (std::int64_t n = 1; n <= m - 1; ++n)
        if ((m * n) % 2 == 0 && std::gcd(m, n) == 1) coprimes.push_back(n);
    return coprimes;
}

CountMap bumpPerimeterCount(std::int64_t p, std::int64_t k, CountMap counts) {
    counts[static_cast<std::size_t>(p * k)] += 1;
    return counts;
}

// Every multiple of the primitive perimeter of (m, n) up to the limit.
CountMap addPerimeterMultiples(std::int64_t m, std::int64_t n, CountMap counts) {
    const std::int64_t p = (2 * m) * (m + n);
    const auto kMax = static_cast<std::int64_t>(std::floor(limit() / static_cast<double>(p)));
    for (std::int64_t k = 1; k <= kMax; ++k) counts = bumpPerimeterCount(p, k, std::move(counts));
    return counts;
}

CountMap addPerimetersForM(std::int64_t m, CountMap counts) {
    for (const std::int64_t n : oppositeParityCoprimes(m)) counts = addPerimeterMultiples(m, n, std::move(counts));
    return counts;
}

CountMap perimeterCounts() {
    CountMap counts = emptyCountMap();
    const std::int64_t lastM = largestM();
    for (std::int64_t m = 2; m <= lastM; ++m) counts = addPerimetersForM(m, std::move(counts));
    return counts;
}

std::int64_t singlyFormedPerimeters() {
    const CountMap counts = perimeterCounts();
    return std::count(counts.begin(), counts.end(), std::int64_t{1});
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(singlyFormedPerimeters())); });
}
