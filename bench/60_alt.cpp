// 60_alt beside its int64_t twin: the same exhausted five-level search over
// the primes up to 8000, every pair test made afresh by trial division.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Renaming main while the program's source is included lets its functions be called here without
// its entry point clashing with the one below. The #undef has to come before this file's own main,
// or that would be renamed too.
#define main program_main
#include "bignum/60_alt.cpp"
#undef main

#include "bench/twin.hpp"

namespace {

namespace int64 {

bool isPrimeByTrial(std::int64_t n) {
    for (std::int64_t d = 2; d < n; ++d) {
        // Stands for d * d > n without forming the product. For n = 7, d = 2 leaves a remainder,
        // then 3 > 7 / 3 = 2 ends the scan and 7 counts as prime.
        if (d > n / d) break;
        if (n % d == 0) return false;
    }
    return true;
}

// Both arguments have at most four digits, so the result has at most eight. 3 and 109 give 3109
// one way and 1093 the other.
std::int64_t concatenation(std::int64_t p, std::int64_t q) { return std::stoll(std::to_string(p) + std::to_string(q)); }

bool bothConcatsPrime(std::int64_t p, std::int64_t q) {
    return isPrimeByTrial(concatenation(p, q)) && isPrimeByTrial(concatenation(q, p));
}

const std::vector<std::int64_t>& primesTo8000() {
    static const std::vector<std::int64_t> primes = [] {
        std::vector<std::int64_t> list;
        for (std::int64_t n = 2; n <= 8000; ++n)
            if (isPrimeByTrial(n)) list.push_back(n);
        return list;
    }();
    return primes;
}

std::optional<PairSet> firstPairSet() {
    const std::vector<std::int64_t>& primes = primesTo8000();
    for (const std::int64_t a : primes) {
        for (const std::int64_t b : primes) {
            // The order test comes first because it is far cheaper than building strings and
            // dividing. Every level restarts at 2, so it also skips the primes already passed and
            // lets each set appear in one order only.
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
                        return PairSet{a, b, c, d, e};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace int64

}  // namespace

// The search runs about ten seconds, so fewer repetitions are taken.
int main(int argc, char** argv) {
    primesTo8000();  // both lists are built before the timing starts
    int64::primesTo8000();
    return twin::run(
        argc, argv,
        {{"60_alt",
          [] {
              // The right outcome for the program is a Failure, since it asks for the first
              // element of an empty result. Returning a set would leave failed false and end the
              // benchmark.
              bool failed = false;
              try {
                  benchmark::DoNotOptimize(firstPairSet());
              } catch (const Failure&) {
                  failed = true;
              }
              twin::check(failed, "program");
          },
          [] {
              // The twin reports the same exhaustion as an empty optional, with no exception.
              const std::optional<PairSet> found = int64::firstPairSet();
              benchmark::DoNotOptimize(found);
              twin::check(!found, "twin");
          }}},
        3);
}
