// Largest path sum from the top of a 15-row triangle to each entry, each step
// going down to one of the two entries below; prints the table of path sums
// and the largest sum in the bottom row.
#include <array>
#include <cstdio>
#include <span>

namespace {

constexpr std::array<int, 1> row01{75};
constexpr std::array<int, 2> row02{95, 64};
constexpr std::array<int, 3> row03{17, 47, 82};
constexpr std::array<int, 4> row04{18, 35, 87, 10};
constexpr std::array<int, 5> row05{20, 4, 82, 47, 65};
constexpr std::array<int, 6> row06{19, 1, 23, 75, 3, 34};
constexpr std::array<int, 7> row07{88, 2, 77, 73, 7, 63, 67};
constexpr std::array<int, 8> row08{99, 65, 4, 28, 6, 16, 70, 92};
constexpr std::array<int, 9> row09{41, 41, 26, 56, 83, 40, 80, 70, 33};
constexpr std::array<int, 10> row10{41, 48, 72, 33, 47, 32, 37, 16, 94, 29};
constexpr std::array<int, 11> row11{53, 71, 44, 65, 25, 43, 91, 52, 97, 51, 14};
constexpr std::array<int, 12> row12{70, 11, 33, 28, 77, 73, 17, 78, 39, 68, 17, 57};
constexpr std::array<int, 13> row13{91, 71, 52, 38, 17, 14, 91, 43, 58, 50, 27, 29, 48};
constexpr std::array<int, 14> row14{63, 66, 4, 68, 89, 53, 67, 30, 73, 16, 69, 87, 40, 31};
constexpr std::array<int, 15> row15{4, 62, 98, 27, 23, 9, 70, 98, 73, 93, 38, 53, 60, 4, 23};

// triangle[i][j]: entry j of row i, both from 0.
constexpr std::array<std::span<const int>, 15> triangle{row01, row02, row03, row04, row05,
                                                        row06, row07, row08, row09, row10,
                                                        row11, row12, row13, row14, row15};

std::array<int, 1> path01{};
std::array<int, 2> path02{};
std::array<int, 3> path03{};
std::array<int, 4> path04{};
std::array<int, 5> path05{};
std::array<int, 6> path06{};
std::array<int, 7> path07{};
std::array<int, 8> path08{};
std::array<int, 9> path09{};
std::array<int, 10> path10{};
std::array<int, 11> path11{};
std::array<int, 12> path12{};
std::array<int, 13> path13{};
std::array<int, 14> path14{};
std::array<int, 15> path15{};

// paths[i][j]: the largest path sum from the top to entry j of row i.
const std::array<std::span<int>, 15> paths{path01, path02, path03, path04, path05,
                                           path06, path07, path08, path09, path10,
                                           path11, path12, path13, path14, path15};

}  // namespace

int main() {
    paths[0][0] = triangle[0][0];
    for (int i = 1; i < 15; ++i) {
        for (int j = 0; j <= i; ++j) {
            if (j == 0) {
                paths[i][0] = triangle[i][0] + paths[i - 1][0];
            } else if (j == i) {
                paths[i][i] = triangle[i][i] + paths[i - 1][i - 1];
            } else {
                const int left = paths[i - 1][j - 1];
                const int right = paths[i - 1][j];
                paths[i][j] = (left > right ? left : right) + triangle[i][j];
            }
        }
    }

    std::puts("Triangle of Path Sums:");
    for (int i = 0; i < 15; ++i) {
        for (int j = 0; j <= i; ++j) std::printf("%d ", paths[i][j]);
        std::putchar('\n');
    }

    int max_path_sum = 0;
    for (const int sum : paths[14])
        if (sum > max_path_sum) max_path_sum = sum;
    std::printf("Maximum Path Sum: %d\n", max_path_sum);
    return 0;
}
