// The number 1 and every prime up to 10000, found by trial division with
// arbitrary-precision integers and printed as one list.
#include <optional>
#include <utility>
#include <vector>

#include "frame.hpp"
#include "integer.hpp"
#include "show.hpp"

namespace {

// The divisors d of n with 2 <= d <= n - 1 and d * d <= n, ascending, produced
// one at a time. The square bound only filters candidates: the scan goes on
// up to n - 1.
class SmallDivisors {
public:
    explicit SmallDivisors(Integer n) : n_(std::move(n)) {}

    // The next divisor, or nothing once the candidates are used up.
    std::optional<Integer> next() {
        while (candidate_ < n_) {
            Integer d = candidate_;
            candidate_ += 1;
            if (d * d <= n_ && rem(n_, d).sign() == 0) return d;
        }
        return std::nullopt;
    }

private:
    Integer n_;
    Integer candidate_ = 2;
};

SmallDivisors smallDivisors(const Integer& n) { return SmallDivisors(n); }

// Every n from 1 to 10000 without a small divisor; only the first divisor of
// a composite is ever asked for.
std::vector<Integer> primeCandidates() {
    std::vector<Integer> candidates;
    for (Integer n = 1; n <= 10000; n += 1)
        if (!smallDivisors(n).next()) candidates.push_back(n);
    return candidates;
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(primeCandidates())); });
}
