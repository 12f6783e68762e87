#define main program_main
#include "fixed/10.cpp"
#undef main

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<long> listed() {
    std::vector<long> primes;
    for (const node* n = head.get(); n != nullptr; n = n->next.get()) primes.push_back(n->prime);
    return primes;
}

// Runs first in this file: the list is global and grows with every call.
TEST(IsPrime, AppendsEachPrimeInOrder) {
    std::vector<bool> results;
    for (long i = 2; i <= 30; ++i) results.push_back(isPrime(i));
    EXPECT_EQ(listed(), (std::vector<long>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
    EXPECT_EQ(tail->prime, 29);
    EXPECT_EQ(sumOfPrimes, 129);
    EXPECT_FALSE(results[4 - 2]);
    EXPECT_TRUE(results[29 - 2]);
}

}  // namespace
