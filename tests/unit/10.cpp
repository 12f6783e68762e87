#define main program_main
#include "fixed/10.cpp"
#undef main

#include <gtest/gtest.h>

#include <limits>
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

TEST(ReadLong, ReadsAsAtol) {
    EXPECT_EQ(readLong(" +10 primes"), 10);
    EXPECT_EQ(readLong("-3"), -3);
    EXPECT_EQ(readLong("ten"), 0);
    EXPECT_EQ(readLong(""), 0);
    EXPECT_EQ(readLong("9223372036854775807"), std::numeric_limits<long>::max());
    EXPECT_EQ(readLong("-9223372036854775808"), std::numeric_limits<long>::min());
    EXPECT_EQ(readLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(readLong("-9223372036854775809"), std::nullopt);
}

}  // namespace
