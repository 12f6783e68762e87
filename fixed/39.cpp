// The perimeter from 12 to 1000 with the most right triangles of integer sides.
#include <cstdio>

int main() {
    int best = 12;
    int maxCount = 1;
    for (int p = 12; p <= 1000; ++p) {
        int count = 0;
        // a <= (p - c - 1) / 2 keeps a < b, so each triangle is counted once.
        for (int c = 1; c <= p - 2; ++c)
            for (int a = 1; a <= (p - c - 1) / 2; ++a) {
                const int b = p - c - a;
                if (a * a + b * b == c * c) ++count;
            }
        if (count > maxCount) {  // strictly: among equal counts the smallest perimeter stays
            maxCount = count;
            best = p;
        }
    }
    std::printf("%d\n", best);
    return 0;
}
