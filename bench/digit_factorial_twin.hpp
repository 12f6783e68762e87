// The digit-factorial step of 74 and 74_alt in int64_t, for their twins. A
// digit outside 0 to 9 fails as the programs' case analysis at position does.
#pragma once

#include <cstdint>
#include <string_view>

#include "failure.hpp"

namespace twin {

inline std::int64_t digitFactorial(std::int64_t d, std::string_view position) {
    if (d == 0) return 1;
    if (d == 1) return 1;
    if (d == 2) return 2;
    if (d == 3) return 6;
    if (d == 4) return 24;
    if (d == 5) return 120;
    if (d == 6) return 720;
    if (d == 7) return 5040;
    if (d == 8) return 40320;
    if (d == 9) return 362880;
    failNoAlternative(position);
}

inline std::int64_t digitFactorialSum(std::int64_t n, std::string_view position) {
    std::int64_t sum = 0;
    do {
        sum += digitFactorial(n % 10, position);
        n /= 10;
    } while (n > 0);
    return sum;
}

}  // namespace twin
