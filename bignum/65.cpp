// The digit sum of the numerator of the convergent of e formed from the first
// 100 terms of its continued fraction [2; 1, 2, 1, 1, 4, 1, ..., 1, 66, 1],
// folded from the innermost term outwards.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame.hpp"
#include "integer.hpp"
#include "parse.hpp"
#include "show.hpp"

namespace {

// (p, q): the value p / q of the part of the continued fraction folded so far.
using ConvergentPair = std::pair<Integer, Integer>;

// Each term x, first to last, turns (p, q) into (x p + q, p): the value
// x + 1 / (p / q).
ConvergentPair foldConvergent(ConvergentPair start, const std::vector<Integer>& terms) {
    for (const Integer& x : terms) start = {x * start.first + start.second, start.first};
    return start;
}

// The groups 1, k, 1 for k = 64, 62, ..., 2, then the leading term 2.
std::vector<Integer> eTermsInsideOut() {
    std::vector<Integer> terms;
    for (int k = 64; k >= 2; k -= 2) {
        terms.push_back(1);
        terms.push_back(k);
        terms.push_back(1);
    }
    terms.push_back(2);
    return terms;
}

// The start pair 68 / 67 = 1 + 1 / (66 + 1 / 1) is the value of the three
// innermost terms 1, 66, 1, which the term list leaves out.
Integer numeratorDigitSum() {
    const Integer p = foldConvergent({68, 67}, eTermsInsideOut()).first;
    Integer sum = 0;
    for (const char digit : p.toString()) sum += readInteger(std::string_view(&digit, 1));
    return sum;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(numeratorDigitSum())); });
}
