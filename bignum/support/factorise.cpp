#include "factorise.hpp"

#include <cstdint>

#include "prime_sequence.hpp"

namespace {

// The smallest prime factor of every number below the limit, and the primes
// below it in ascending order, built on first use.
class SmallFactorTable {
public:
    static constexpr std::uint32_t limit = 1u << 20;

    SmallFactorTable() : smallestFactor_(limit, 0) {
        for (std::uint32_t n = 2; n < limit; ++n) {
            if (smallestFactor_[n] == 0) {
                smallestFactor_[n] = n;
                primes_.push_back(n);
            }
            // Each composite n * p with p at most the smallest factor of n is
            // marked once, by its smallest factor p.
            for (const std::uint32_t p : primes_) {
                if (p > smallestFactor_[n] || std::uint64_t{n} * p >= limit) break;
                smallestFactor_[n * p] = p;
            }
        }
    }

    std::uint32_t smallestFactor(std::uint32_t n) const { return smallestFactor_[n]; }
    const std::vector<std::uint32_t>& primes() const { return primes_; }

private:
    std::vector<std::uint32_t> smallestFactor_;
    std::vector<std::uint32_t> primes_;
};

const SmallFactorTable& smallFactorTable() {
    static const SmallFactorTable table;
    return table;
}

// Appends the power of p in n to factors and divides it out; n % p == 0.
// Each step takes quotient and remainder from one division.
template <class N>
void takeOut(N& n, N p, FactorList& factors) {
    int exponent = 0;
    for (;;) {
        const N quotient = n / p;
        if (n % p != 0) break;
        n = quotient;
        ++exponent;
    }
    factors.push_back({Integer(static_cast<std::int64_t>(p)), exponent});
}

// Appends the factors of 1 <= n < the table's limit, 32-bit division
// serving throughout.
inline void factoriseFromTable(std::uint32_t n, FactorList& factors) {
    const SmallFactorTable& table = smallFactorTable();
    while (n > 1) takeOut(n, table.smallestFactor(n), factors);
}

// Appends the factors of n >= 1, which has no prime factor below from.
void factoriseMachine(std::uint64_t n, std::uint64_t from, FactorList& factors) {
    const SmallFactorTable& table = smallFactorTable();
    // Trial division by the table's primes, then by odd numbers, until the
    // rest is small enough for the table or is prime.
    const std::vector<std::uint32_t>& primes = table.primes();
    std::size_t index = 0;
    std::uint64_t candidate = from;
    while (n >= SmallFactorTable::limit) {
        if (index < primes.size()) {
            candidate = primes[index++];
            if (candidate < from) continue;
        } else {
            candidate += 2;
        }
        if (candidate > n / candidate) {
            factors.push_back({Integer(static_cast<std::int64_t>(n)), 1});
            return;
        }
        if (n % candidate == 0) takeOut(n, candidate, factors);
    }
    factoriseFromTable(static_cast<std::uint32_t>(n), factors);
}

}  // namespace

void FactorList::pushToHeap(PrimePower factor) {
    if (size_ == inlineCapacity) {
        heap_.reserve(2 * inlineCapacity);
        for (PrimePower& item : items_) heap_.push_back(std::move(item));
        std::destroy_n(items_, inlineCapacity);
    }
    heap_.push_back(std::move(factor));
}

FactorList factorise(const Integer& n) {
    FactorList factors;
    if (n.fitsInt64()) {
        const std::int64_t value = n.toInt64();
        if (value >= 2 && value < SmallFactorTable::limit)
            factoriseFromTable(static_cast<std::uint32_t>(value), factors);
        else if (value >= 2)
            factoriseMachine(static_cast<std::uint64_t>(value), 2, factors);
        return factors;
    }
    if (n.sign() < 0) return factors;
    // Beyond 64 bits: trial division by the ascending primes until the rest
    // fits, is 1, or has no factor up to its square root.
    Integer rest = n;
    PrimeSequence primes;
    for (;;) {
        const std::int64_t p = primes.next();
        if (rest.fitsInt64()) {
            factoriseMachine(static_cast<std::uint64_t>(rest.toInt64()), static_cast<std::uint64_t>(p), factors);
            return factors;
        }
        const Integer prime(p);
        if (prime * prime > rest) {
            factors.push_back({rest, 1});
            return factors;
        }
        if (rem(rest, prime) == Integer(0)) {
            int exponent = 0;
            do {
                rest = quot(rest, prime);
                ++exponent;
            } while (rem(rest, prime) == Integer(0));
            factors.push_back({prime, exponent});
        }
    }
}
