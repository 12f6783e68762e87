// A million small factorisations, 2 to 10^6, as 69 and 72 ask for them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "factorise.hpp"

namespace {

void factoriseUpToAMillion(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t primes = 0;
        for (std::int64_t n = 2; n <= 1'000'000; ++n) primes += static_cast<std::int64_t>(factorise(n).size());
        if (primes != 2853708) state.SkipWithError("wrong number of distinct primes");  // summed over 2..10^6
        benchmark::DoNotOptimize(primes);
    }
}

}  // namespace

BENCHMARK(factoriseUpToAMillion)->Unit(benchmark::kMillisecond);
