// The exact sum of phi(n) over n = 2 to 10^6, beside the same sum in int64_t.
#define main program_main
#include "bignum/72.cpp"
#undef main

#include "factor_twin.hpp"
#include "twin.hpp"

namespace {

constexpr std::int64_t expectedSum = 303963552391;

std::int64_t twinTotient(std::int64_t n) {
    const twin::FactorList factors = twin::factorise(n);
    std::int64_t acc = n;
    for (int i = factors.size - 1; i >= 0; --i) {
        const std::int64_t p = factors.items[static_cast<std::size_t>(i)].prime;
        // Multiplying before dividing keeps this exact, since acc still holds the factor p from n.
        // For 12, 12 * 2 / 3 = 8, then 8 * 1 / 2 = 4. The product stays below 10^12.
        acc = acc * (p - 1) / p;
    }
    return acc;
}

std::int64_t twinTotientSum() {
    std::int64_t sum = 0;
    // Starting at 2 leaves out phi(1) = 1, and expectedSum does too.
    for (std::int64_t n = 2; n <= 1000000; ++n) sum += twinTotient(n);
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    return twin::run(argc, argv,
                     {{"totientSum", twin::answering("program", totientSum, expectedSum),
                       twin::answering("twin", twinTotientSum, expectedSum)}});
}
