// Ways to make 200 from the eight coin values, by visiting every combination of coin counts.
#include <cstdio>

// Eight nested loops try each coin count from zero up to the most that fits in 200 by itself.
// Branches already over 200 are not cut short, so the innermost body runs about 5.8 billion times.
int main() {
    int count = 0;
    for (int c200 = 0; c200 <= 1; ++c200)
        for (int c100 = 0; c100 <= 2; ++c100)
            for (int c50 = 0; c50 <= 4; ++c50)
                for (int c20 = 0; c20 <= 10; ++c20)
                    for (int c10 = 0; c10 <= 20; ++c10)
                        for (int c5 = 0; c5 <= 40; ++c5)
                            for (int c2 = 0; c2 <= 100; ++c2)
                                for (int c1 = 0; c1 <= 200; ++c1) {
                                    // At most 8 * 200 = 1600, so int is wide enough.
                                    const int total = 200 * c200 + 100 * c100 + 50 * c50 +
                                                      20 * c20 + 10 * c10 + 5 * c5 + 2 * c2 + c1;
                                    if (total == 200) ++count;
                                }
    std::printf("%d\n", count);
    return 0;
}
