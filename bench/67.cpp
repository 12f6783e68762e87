// A numeral of a million (and two and four million) decimal digits read
// into an Integer and written back in decimal, as 67 does with one long
// word, beside GMP's own conversions mpz_set_str and mpz_get_str. Both should
// take close to the same time, and grow subquadratically with the length.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "integer.hpp"
#include "parse.hpp"
#include "show.hpp"

namespace {

// Digits from a linear congruential generator, led by a non-zero one.
std::string numeral(std::size_t length) {
    std::string text(length, '0');
    std::uint64_t x = 67;
    for (char& c : text) {
        x = x * 6364136223846793005u + 1442695040888963407u;
        c = static_cast<char>('0' + (x >> 33) % 10);
    }
    text[0] = '7';
    return text;
}

void readIntegerAndShow(benchmark::State& state) {
    const std::string digits = numeral(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const std::string text = show(readInteger(digits));
        benchmark::DoNotOptimize(text.data());
        if (text != digits) state.SkipWithError("wrong text");
    }
}

void mpzSetStrAndGetStr(benchmark::State& state) {
    const std::string digits = numeral(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        mpz_class value;
        mpz_set_str(value.get_mpz_t(), digits.c_str(), 10);
        std::string text(mpz_sizeinbase(value.get_mpz_t(), 10) + 1, '\0');  // room for the null
        mpz_get_str(text.data(), 10, value.get_mpz_t());
        text.resize(text.find('\0'));
        benchmark::DoNotOptimize(text.data());
        if (text != digits) state.SkipWithError("wrong text");
    }
}

}  // namespace

BENCHMARK(readIntegerAndShow)->Arg(1'000'000)->Arg(2'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(mpzSetStrAndGetStr)->Arg(1'000'000)->Arg(2'000'000)->Arg(4'000'000)->Unit(benchmark::kMillisecond);
