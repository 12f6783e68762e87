#include "prime_sequence.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The least segment length; a segment is never shorter than the square root
// of its end, so that sieving the primes up to that root costs no more than
// the segment itself.
constexpr std::int64_t minimumSegmentLength = 1 << 16;

// The smallest r with r * r >= n, for n >= 0: the double root, corrected.
std::int64_t ceilingSquareRoot(std::int64_t n) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root < n) ++root;
    while (root > 0 && (root - 1) * (root - 1) >= n) --root;
    return root;
}

// The primes below limit, by the plain sieve of Eratosthenes.
std::vector<std::int64_t> primesBelow(std::int64_t limit) {
    std::vector<bool> composite(static_cast<std::size_t>(std::max<std::int64_t>(limit, 2)));
    std::vector<std::int64_t> primes;
    for (std::int64_t n = 2; n < limit; ++n) {
        if (composite[static_cast<std::size_t>(n)]) continue;
        primes.push_back(n);
        for (std::int64_t multiple = n * n; multiple < limit; multiple += n)
            composite[static_cast<std::size_t>(multiple)] = true;
    }
    return primes;
}

}  // namespace

std::int64_t PrimeSequence::next() {
    while (position_ == segment_.size()) sieveNextSegment();
    return segment_[position_++];
}

// Sieves [segmentEnd_, segmentEnd_ + length) with the primes up to the square
// root of its end and keeps the primes found.
void PrimeSequence::sieveNextSegment() {
    const std::int64_t start = segmentEnd_;
    const std::int64_t length = std::max(minimumSegmentLength, ceilingSquareRoot(start));
    const std::int64_t end = start + length;
    std::vector<bool> composite(static_cast<std::size_t>(length));
    for (const std::int64_t p : primesBelow(ceilingSquareRoot(end) + 1)) {
        const std::int64_t first = std::max(p * p, (start + p - 1) / p * p);
        for (std::int64_t multiple = first; multiple < end; multiple += p)
            composite[static_cast<std::size_t>(multiple - start)] = true;
    }
    segment_.clear();
    for (std::int64_t n = std::max<std::int64_t>(start, 2); n < end; ++n)
        if (!composite[static_cast<std::size_t>(n - start)]) segment_.push_back(n);
    position_ = 0;
    segmentEnd_ = end;
}
