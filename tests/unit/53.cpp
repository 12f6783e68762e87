#define main program_main
#include "fixed/53.cpp"
#undef main

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

struct Call {
    int n;
    int r;
    long value;
};

// Checks that choose(n, r) gives the value and prints its line.
void expectChoose(const Call& call) {
    testing::internal::CaptureStdout();
    const long value = choose(call.n, call.r);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(value, call.value) << call.n << " choose " << call.r;
    EXPECT_EQ(printed, std::to_string(call.n) + " choose " + std::to_string(call.r) + " = " +
                           std::to_string(call.value) + "\n");
}

}  // namespace

TEST(Choose, PrintsEveryCall) {
    for (const Call& call : {Call{24, 9, 1307504}, Call{24, 8, 735471}, Call{23, 10, 1144066},
                             Call{100, 3, 161700}, Call{100, 4, 3921225}})
        expectChoose(call);
}

TEST(Choose, AgreesWithPascalsTriangleWhileTheProductsFit) {
    // 20! = 2432902008176640000 is the largest factorial inside 64 bits, so every
    // falling product of rows 0 to 20 fits.
    std::vector<long> row{1};
    testing::internal::CaptureStdout();
    for (int n = 0;; ++n) {
        for (int r = 0; r <= n; ++r) ASSERT_EQ(choose(n, r), row[r]) << n << " choose " << r;
        if (n == 20) break;
        std::vector<long> next(row.size() + 1, 1);
        for (std::size_t r = 1; r < row.size(); ++r) next[r] = row[r - 1] + row[r];
        row = next;
    }
    testing::internal::GetCapturedStdout();
}

TEST(Choose, ProductsInside64Bits) {
    // 24 choose 9 forms the largest falling product of the run (24 * 23 * ... * 16).
    for (const Call& call : {Call{100, 4, 3921225}, Call{99, 5, 71523144}, Call{24, 9, 1307504}})
        expectChoose(call);
}

TEST(Choose, ProductBeyond64BitsGivesTheLargestLong) {
    // 100 * 99 * ... * 91 is 6.3e19, beyond 64 bits, although the coefficient is not.
    for (const Call& call : {Call{100, 10, LONG_MAX}, Call{100, 50, LONG_MAX}, Call{INT_MAX, 3, LONG_MAX}})
        expectChoose(call);
}

TEST(Choose, RangeEdgesFollowTheProduct) {
    // r above n meets the factor 0; r of 0 or below leaves both products at 1.
    for (const Call& call : {Call{5, 6, 0}, Call{5, -1, 1}, Call{0, 0, 1}, Call{7, 0, 1}, Call{7, 7, 1}})
        expectChoose(call);
}
