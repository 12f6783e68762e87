// Sum of the multiples of 3 or 5 below the limit given as the first argument.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// Reads text as atoi does: leading blanks, an optional sign, then decimal
// digits up to the first other character; text without digits reads as 0.
// Gives nothing when the number lies outside the range of int.
std::optional<int> readInt(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    unsigned long long magnitude = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec;
    if (error == std::errc::invalid_argument) return 0;
    constexpr long long low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    if (error == std::errc::result_out_of_range || magnitude > -low) return std::nullopt;
    const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 1 LIMIT\n", stderr);
        return EXIT_FAILURE;
    }
    const std::optional<int> limit = readInt(argv[1]);
    if (!limit) {
        std::fprintf(stderr, "1: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }

    // 64-bit throughout, so every int limit gets its exact sum; below 1
    // there are no positive multiples, and the sum is 0.
    const long long n = *limit > 0 ? *limit - 1LL : 0LL;
    const long long p = n / 3, q = n / 5, r = n / 15;
    const long long s = 3 * ((p * (p + 1)) / 2) + 5 * ((q * (q + 1)) / 2) - 15 * ((r * (r + 1)) / 2);
    std::printf("%lld\n", s);
    return 0;
}
