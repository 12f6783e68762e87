// The largest prime factor of the number given as the first argument.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// The number at the start of text, read as atoll reads it: leading blanks, an
// optional sign, then decimal digits up to the first other character (no
// digits read as 0). Empty when the number does not fit in a long long.
std::optional<long long> readLongLong(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    unsigned long long magnitude = 0;  // left at 0 when no digit follows
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const auto largest = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (error == std::errc::result_out_of_range || magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    // Unsigned negation wraps modulo 2^64, and the conversion back is exact.
    return static_cast<long long>(negative ? 0 - magnitude : magnitude);
}

// The first divisor found is the smallest prime factor; the recursion goes on
// with the cofactor.
long long largestPrimeFactor(long long n) {
    if (n == 1 || n == 2) return n;
    const long long m = static_cast<long long>(std::sqrt(static_cast<double>(n)));
    for (long long i = 2; i <= m; ++i) {
        if (n % i == 0) {
            const long long f1 = largestPrimeFactor(i);
            const long long f2 = largestPrimeFactor(n / i);
            return f1 > f2 ? f1 : f2;
        }
    }
    return n;  // prime, or 0
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 3 NUMBER\n", stderr);
        return EXIT_FAILURE;
    }
    const std::optional<long long> n = readLongLong(argv[1]);
    if (!n) {
        std::fprintf(stderr, "3: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    if (*n < 0) {
        std::fprintf(stderr, "3: cannot factor a negative number: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::printf("%lli\n", largestPrimeFactor(*n));
    return 0;
}
