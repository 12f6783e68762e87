// The sum of the primes below the number given as the first argument, keeping
// the primes found in a linked list.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace {

struct node {
    long prime;
    std::unique_ptr<node> next;

    // Unlinks the rest of the list one node at a time, so that a long list
    // is not destroyed by a recursion as deep as the list.
    ~node() {
        for (std::unique_ptr<node> rest = std::move(next); rest; rest = std::move(rest->next)) {
        }
    }
};

std::unique_ptr<node> head;
node* tail = nullptr;
long sumOfPrimes = 0;

// The number at the start of text, read as atol reads it: leading blanks, an
// optional sign, then decimal digits up to the first other character (no
// digits read as 0). Empty when the number does not fit in a long.
std::optional<long> readLong(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    unsigned long magnitude = 0;  // left at 0 when no digit follows
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    const auto largest = static_cast<unsigned long>(std::numeric_limits<long>::max());
    if (error == std::errc::result_out_of_range || magnitude > largest + (negative ? 1 : 0))
        return std::nullopt;
    // Unsigned negation wraps modulo 2^64, and the conversion back is exact.
    return static_cast<long>(negative ? 0 - magnitude : magnitude);
}

void insertNode(long n) {
    auto fresh = std::make_unique<node>();
    fresh->prime = n;
    node* const last = fresh.get();
    if (!head)
        head = std::move(fresh);
    else
        tail->next = std::move(fresh);
    tail = last;
    sumOfPrimes += n;
}

// Divides n by the primes found so far up to its square root and appends it
// when none divides it; must be called for 2, 3, 4, ... in order.
bool isPrime(long n) {
    for (const node* curr = head.get();
         curr != nullptr && std::sqrt(static_cast<double>(n)) >= static_cast<double>(curr->prime);
         curr = curr->next.get())
        if (n % curr->prime == 0) return false;
    insertNode(n);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 10 LIMIT\n", stderr);
        return EXIT_FAILURE;
    }
    const std::optional<long> limit = readLong(argv[1]);
    if (!limit) {
        std::fprintf(stderr, "10: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    for (long i = 2; i < *limit; ++i) isPrime(i);
    std::printf("%lli\n", static_cast<long long>(sumOfPrimes));
    return 0;
}
