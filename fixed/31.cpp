// Ways to make 200 from the eight coin values, by a table of ways filled coin by coin.
#include <array>
#include <cstdio>
#include <vector>

int main() {
    std::vector<int> ways(201, 0);  // entry t: ways found so far to make the total t
    ways[0] = 1;
    const std::array<int, 8> coins{1, 2, 5, 10, 20, 50, 100, 200};

    // t ascends, so ways[t - c] already counts coin c: any number of each value, unordered.
    for (const int c : coins)
        for (int t = 0; t <= 200; ++t)
            if (c <= t) ways[t] += ways[t - c];

    std::printf("%d\n", ways[200]);
    return 0;
}
