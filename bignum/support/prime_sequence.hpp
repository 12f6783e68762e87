// The prime numbers in ascending order from 2, without end, sieved
// incrementally in segments.
#pragma once

#include <cstdint>
#include <vector>

class PrimeSequence {
public:
    std::int64_t next();  // 2, 3, 5, 7, 11, ...

private:
    void sieveNextSegment();

    std::vector<std::int64_t> segment_;  // primes of the current segment
    std::size_t position_ = 0;
    std::int64_t segmentEnd_ = 0;        // numbers below this are sieved
};
