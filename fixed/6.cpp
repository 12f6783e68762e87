// Square of the sum of 1 to 100 minus the sum of their squares, by closed forms.
#include <cstdio>

int main() {
    const double n = 100.0;
    const double squareOfSumOfN = 0.25 * n * n * (n + 1.0) * (n + 1.0);
    const double sumOfSquareOfN = (2 * n + 1.0) * ((n + 1.0) * n) / 6.0;
    std::printf("%lld\n", static_cast<long long>(squareOfSumOfN - sumOfSquareOfN));
    return 0;
}
