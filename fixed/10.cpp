// The sum of the primes below the number given as the first argument, keeping
// the primes found in a linked list.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "leading_number.hpp"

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
    const std::optional<long> limit = common::readLeadingNumber<long>(argv[1]);
    if (!limit) {
        std::fprintf(stderr, "10: number out of range: %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    for (long i = 2; i < *limit; ++i) isPrime(i);
    std::printf("%lli\n", static_cast<long long>(sumOfPrimes));
    return 0;
}
