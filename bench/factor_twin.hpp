// The int64_t twin of the factorisation below 2^20: the same table of
// smallest prime factors, the same division loop, and the prime powers held
// in a fixed array as the factor list holds them inline.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace twin {

struct PrimePower {
    std::int64_t prime;
    int exponent;
};

struct FactorList {
    std::array<PrimePower, 15> items;
    int size = 0;
};

class SmallFactorTable {
public:
    static constexpr std::uint32_t limit = 1u << 20;

    SmallFactorTable() : smallestFactor_(limit, 0) {
        std::vector<std::uint32_t> primes;
        for (std::uint32_t n = 2; n < limit; ++n) {
            if (smallestFactor_[n] == 0) {
                smallestFactor_[n] = n;
                primes.push_back(n);
            }
            for (const std::uint32_t p : primes) {
                if (p > smallestFactor_[n] || std::uint64_t{n} * p >= limit) break;
                smallestFactor_[n * p] = p;
            }
        }
    }
    std::uint32_t smallestFactor(std::uint32_t n) const { return smallestFactor_[n]; }

private:
    std::vector<std::uint32_t> smallestFactor_;
};

inline const SmallFactorTable& smallFactorTable() {
    static const SmallFactorTable table;
    return table;
}

// The factors of 2 <= n < 2^20.
inline FactorList factorise(std::int64_t n) {
    const SmallFactorTable& table = smallFactorTable();
    FactorList factors;
    auto rest = static_cast<std::uint32_t>(n);
    while (rest > 1) {
        const std::uint32_t p = table.smallestFactor(rest);
        int exponent = 0;
        for (;;) {
            const std::uint32_t quotient = rest / p;
            if (rest % p != 0) break;
            rest = quotient;
            ++exponent;
        }
        factors.items[static_cast<std::size_t>(factors.size++)] = {p, exponent};
    }
    return factors;
}

}  // namespace twin
