// Sum of the 0 to 9 pandigital numbers whose three-digit substrings from the
// second digit on are divisible by 2, 3, 5, 7, 11, 13 and 17 in turn.
#include <algorithm>
#include <array>
#include <cstdio>

namespace {

using Digits = std::array<int, 10>;  // most significant digit first

// Each test is the divisibility rule of one prime applied to one substring;
// the rules for 13 and 17 may give a negative multiple, which passes.
bool isPrimeDivisible(const Digits& digits) {
    const auto d = [&digits](int k) { return digits[k - 1]; };
    if (d(4) % 2 != 0) return false;
    if ((d(3) + d(4) + d(5)) % 3 != 0) return false;
    if (d(6) != 0 && d(6) != 5) return false;
    if ((2 * d(5) + 3 * d(6) + d(7)) % 7 != 0) return false;
    const int eleven = d(6) - d(7) + d(8);
    if (eleven != 0 && eleven != 11) return false;
    if ((10 * d(7) + d(8) - 9 * d(9)) % 13 != 0) return false;
    if ((10 * d(8) + d(9) - 5 * d(10)) % 17 != 0) return false;
    return true;
}

long intArrayToInt(const Digits& digits) {
    long value = 0;
    for (const int digit : digits) value = value * 10 + static_cast<long>(digit);
    return value;
}

}  // namespace

int main() {
    long total = 0;
    Digits digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Step to the next arrangement in ascending lexicographic order until the
    // digits read 9, 8, ..., 0; the starting arrangement is not tested.
    int i = 8;
    while (i >= 0) {
        if (digits[i] >= digits[i + 1]) {
            --i;
            continue;
        }
        int j = 9;
        while (digits[i] >= digits[j]) --j;
        std::swap(digits[i], digits[j]);
        std::reverse(digits.begin() + i + 1, digits.end());
        if (isPrimeDivisible(digits)) total += intArrayToInt(digits);
        i = 8;
    }
    std::printf("%lli\n", static_cast<long long>(total));
    return 0;
}
