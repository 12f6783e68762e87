// Checks the two steps of a search for the nearest fraction below 3/7. The first gives floor(3d /
// 7) / d in lowest terms for a denominator d; the second keeps the nearer of a new fraction and
// the one held so far. When 7 divides d the first yields 3/7 itself, so the second has to reject
// it.
#define main program_main
#include "bignum/71.cpp"
#undef main

#include <gtest/gtest.h>

TEST(BestFractionForDenominator, FloorOfThreeSeventhsReduced) {
    EXPECT_EQ(bestFractionForDenominator(7), Rational(3, 7));
    EXPECT_EQ(bestFractionForDenominator(14), Rational(3, 7));
    EXPECT_EQ(bestFractionForDenominator(8), Rational(3, 8));
    const Rational tenth = bestFractionForDenominator(10);  // 4/10
    EXPECT_EQ(tenth.numerator(), 2);
    EXPECT_EQ(tenth.denominator(), 5);
    // 3000000 / 7 is 428571.4..., so the numerator is 428571.
    EXPECT_EQ(bestFractionForDenominator(1000000), Rational(428571, 1000000));
    EXPECT_EQ(bestFractionForDenominator(999997), Rational(428570, 999997));
}

TEST(CloserBelowThreeSevenths, ReplacesOnlyWhenBelowAndStrictlyCloser) {
    struct Row {
        Rational x;
        Rational acc;
        Rational result;
    };
    const Rational zero = Integer(0);
    // The last two rows differ only in argument order. 428570/999997 lies 1 / (7 * 999997) below
    // 3/7 and 428571/1000000 lies 3 / (7 * 1000000) below, so the former wins from either side.
    const Row rows[] = {
        {Rational(2, 5), zero, Rational(2, 5)},
        {Rational(3, 7), zero, zero},                   // 3/7 itself is not below
        {Rational(1, 2), zero, zero},                   // above, though nearer than 0
        {Rational(2, 5), Rational(2, 5), Rational(2, 5)},  // tie keeps acc
        {Rational(3, 8), Rational(2, 5), Rational(2, 5)},
        {Rational(2, 5), Rational(3, 8), Rational(2, 5)},
        {Rational(428570, 999997), Rational(428571, 1000000), Rational(428570, 999997)},
        {Rational(428571, 1000000), Rational(428570, 999997), Rational(428570, 999997)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(closerBelowThreeSevenths(row.x, row.acc), row.result)
            << show(row.x) << " against " << show(row.acc);
}

TEST(CloserBelowThreeSevenths, ThreeSeventhsNeverReplacesAnything) {
    // 3/7 has distance 0, yet it does not even replace 1/2, which is itself above the target.
    for (const Rational& acc : {Rational(Integer(0)), Rational(1, 3), Rational(-1, 2), Rational(1, 2)})
        EXPECT_EQ(closerBelowThreeSevenths(Rational(3, 7), acc), acc) << show(acc);
}
