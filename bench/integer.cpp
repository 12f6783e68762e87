// The digit-factorial sum (the sum of the factorials of the decimal digits,
// taken by repeated division by 10) of every number from 1 to 10^6, in
// Integer, in int64_t and in GMP's C++ class. Small Integer values should cost
// close to machine arithmetic.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <array>
#include <cstdint>

#include "integer.hpp"

namespace {

constexpr std::int64_t last = 1'000'000;
constexpr std::int64_t expectedTotal = 245'468'288'896;  // the sum of all the sums
constexpr std::array<std::int64_t, 10> factorials = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880};

const std::array<Integer, 10> integerFactorials = [] {
    std::array<Integer, 10> values;
    for (std::size_t d = 0; d < values.size(); ++d) values[d] = factorials[d];
    return values;
}();

const std::array<mpz_class, 10> mpzFactorials = [] {
    std::array<mpz_class, 10> values;
    for (std::size_t d = 0; d < values.size(); ++d) values[d] = static_cast<long>(factorials[d]);
    return values;
}();

Integer digitFactorialSum(Integer n) {
    Integer sum;
    while (n > 0) {
        auto [rest, digit] = quotRem(n, 10);
        sum += integerFactorials[static_cast<std::size_t>(digit.toInt64())];
        n = std::move(rest);
    }
    return sum;
}

std::int64_t digitFactorialSum(std::int64_t n) {
    std::int64_t sum = 0;
    for (; n > 0; n /= 10) sum += factorials[static_cast<std::size_t>(n % 10)];
    return sum;
}

mpz_class digitFactorialSum(mpz_class n) {
    mpz_class sum = 0;
    mpz_class digit;
    while (n > 0) {
        mpz_tdiv_qr_ui(n.get_mpz_t(), digit.get_mpz_t(), n.get_mpz_t(), 10);
        sum += mpzFactorials[digit.get_ui()];
    }
    return sum;
}

void integerSums(benchmark::State& state) {
    for (auto _ : state) {
        Integer total;
        for (std::int64_t n = 1; n <= last; ++n) total += digitFactorialSum(Integer(n));
        benchmark::DoNotOptimize(total);
        if (total != expectedTotal) state.SkipWithError("wrong total");
    }
}

void int64Sums(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t total = 0;
        for (std::int64_t n = 1; n <= last; ++n) {
            std::int64_t start = n;
            benchmark::DoNotOptimize(start);  // keeps the loop from being folded
            total += digitFactorialSum(start);
        }
        benchmark::DoNotOptimize(total);
        if (total != expectedTotal) state.SkipWithError("wrong total");
    }
}

void mpzClassSums(benchmark::State& state) {
    for (auto _ : state) {
        mpz_class total = 0;
        for (long n = 1; n <= last; ++n) total += digitFactorialSum(mpz_class(n));
        benchmark::DoNotOptimize(total.get_mpz_t());
        if (total != expectedTotal) state.SkipWithError("wrong total");
    }
}

}  // namespace

BENCHMARK(integerSums)->Unit(benchmark::kMillisecond);
BENCHMARK(int64Sums)->Unit(benchmark::kMillisecond);
BENCHMARK(mpzClassSums)->Unit(benchmark::kMillisecond);
