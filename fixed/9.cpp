// Right triangles with integer sides and perimeter 1000, with their products.
#include <cstdio>

int main() {
    for (int i = 1; i <= 333; ++i) {
        for (int j = i; j < (1000 - i) / 2 + 1; ++j) {
            const int k = 1000 - i - j;
            if (i * i + j * j == k * k || i * i + k * k == j * j || j * j + k * k == i * i)
                std::printf("%d, %d, %d, %d\n", i, j, k, i * j * k);
        }
    }
    return 0;
}
