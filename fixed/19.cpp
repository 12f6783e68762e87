// First days of months from 1 February 1901 to 1 January 2000 that fall on the
// weekday of 1 January 1900, found by a day count modulo 7.
#include <array>
#include <cstdio>

namespace {

// Month lengths, January first.
constexpr std::array<int, 12> noleap{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 12> leap{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int main() {
    int sundays = 0;
    int monmod = 0;  // days from 1 January 1900 to the next month's first, mod 7
    for (int y = 1900; y <= 1999; ++y) {
        const bool isLeap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
        const std::array<int, 12>& months = isLeap ? leap : noleap;
        for (int m = 0; m < 12; ++m) {
            monmod = (monmod + months[m]) % 7;
            // the firsts reached during 1900 lie before the counted range
            if (monmod == 0 && y != 1900) ++sundays;
        }
    }
    std::printf("%d\n", sundays);
    return 0;
}
