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

TEST(Choose, AgreesWithPascalsTriangleWhileItFits) {
    // Every entry of rows 0 to 66 fits in 64 bits (66 choose 33 = 7219428434016265740).
    std::vector<long> row{1};
    testing::internal::CaptureStdout();
    for (int n = 0;; ++n) {
        for (int r = 0; r <= n; ++r) ASSERT_EQ(choose(n, r), row[r]) << n << " choose " << r;
        if (n == 66) break;
        std::vector<long> next(row.size() + 1, 1);
        for (std::size_t r = 1; r < row.size(); ++r) next[r] = row[r - 1] + row[r];
        row = next;
    }
    testing::internal::GetCapturedStdout();
}

TEST(Choose, FallingProductBeyond64BitsWithTheCoefficientInside) {
    // 100 * 99 * ... * 91 is 6.3e19; the coefficient is 1.7e13.
    for (const Call& call :
         {Call{100, 10, 17310309456440}, Call{100, 90, 17310309456440},
          Call{62, 31, 465428353255261088}, Call{INT_MAX, 2, 2305843005992468481},
          Call{100000, 4, 4166416671249975000}})
        expectChoose(call);
}

TEST(Choose, CoefficientsBeyond64BitsGiveTheLargestLong) {
    for (const Call& call :
         {Call{67, 33, LONG_MAX}, Call{100, 50, LONG_MAX}, Call{INT_MAX, 3, LONG_MAX}})
        expectChoose(call);
}

TEST(Choose, OutsideZeroToNIsZero) {
    for (const Call& call :
         {Call{5, 6, 0}, Call{5, -1, 0}, Call{-3, 2, 0}, Call{INT_MIN, INT_MIN, 0}, Call{0, 0, 1},
          Call{7, 0, 1}, Call{7, 7, 1}})
        expectChoose(call);
}
