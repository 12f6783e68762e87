// Five primes up to 8000 of which every two, written one after the other in
// either order, give a prime. No five qualify: the search runs to exhaustion
// and the program fails on the first element of its empty result.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "parse.hpp"
#include "show.hpp"

namespace {

using PairSet = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

// True when no d with 2 <= d <= n - 1 has d * d <= n and divides n. The scan
// ends at the first candidate whose square exceeds n, since no later one can
// pass the square bound; d > n / d is that test without forming d * d.
bool isPrimeByTrial(std::int64_t n) {
    for (std::int64_t d = 2; d < n; ++d) {
        if (d > n / d) break;
        if (n % d == 0) return false;
    }
    return true;
}

// The digits of p followed by those of q, read back as a number.
std::int64_t concatenation(std::int64_t p, std::int64_t q) {
    return readInt64(std::to_string(p) + std::to_string(q));
}

// Both concatenations prime; the second is formed only when the first is.
bool bothConcatsPrime(std::int64_t p, std::int64_t q) {
    return isPrimeByTrial(concatenation(p, q)) && isPrimeByTrial(concatenation(q, p));
}

// Computed on first use and shared by every level of the search.
const std::vector<std::int64_t>& primesTo8000() {
    static const std::vector<std::int64_t> primes = [] {
        std::vector<std::int64_t> list;
        for (std::int64_t n = 2; n <= 8000; ++n)
            if (isPrimeByTrial(n)) list.push_back(n);
        return list;
    }();
    return primes;
}

// Hands each pair set to yield in enumeration order and stops as soon as
// yield returns false. Every level walks the whole prime list from 2; a
// candidate must exceed the element of the level around it before it is
// paired with the elements further out, outermost first.
template <class Yield>
void pairSets(Yield yield) {
    const std::vector<std::int64_t>& primes = primesTo8000();
    for (const std::int64_t a : primes) {
        for (const std::int64_t b : primes) {
            if (!(a < b) || !bothConcatsPrime(b, a)) continue;
            for (const std::int64_t c : primes) {
                if (!(b < c) || !bothConcatsPrime(c, a) || !bothConcatsPrime(c, b)) continue;
                for (const std::int64_t d : primes) {
                    if (!(c < d) || !bothConcatsPrime(d, a) || !bothConcatsPrime(d, b) ||
                        !bothConcatsPrime(d, c))
                        continue;
                    for (const std::int64_t e : primes) {
                        if (!(d < e) || !bothConcatsPrime(e, a) || !bothConcatsPrime(e, b) ||
                            !bothConcatsPrime(e, c) || !bothConcatsPrime(e, d))
                            continue;
                        if (!yield(PairSet{a, b, c, d, e})) return;
                    }
                }
            }
        }
    }
}

// The search stops at the first pair set; there being none is a failure.
PairSet firstPairSet() {
    std::vector<PairSet> found;
    pairSets([&found](const PairSet& set) {
        found.push_back(set);
        return false;
    });
    return first(found);
}

}  // namespace

int main(int, char** argv) {
    return runProgram(argv[0], [] { printLine(show(firstPairSet())); });
}
