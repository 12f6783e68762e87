// Largest product of 13 adjacent digits of the string given as the first argument.
#include <cstdio>
#include <cstring>

namespace {

// a * b modulo 2^64, read back as a signed value: characters other than digits
// can push a product past 64 bits, and it then wraps instead of overflowing.
long long wrappingProduct(long long a, long long b) {
    return static_cast<long long>(static_cast<unsigned long long>(a) *
                                  static_cast<unsigned long long>(b));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: 8 DIGITS\n", stderr);
        return 1;
    }
    const char* n = argv[1];
    const std::size_t length = std::strlen(n);
    if (length <= 12) std::puts("Your number has less than 13 digits, which may cause undefined behaviour.");

    long long largestProduct = 1;
    for (int k = 0; static_cast<std::size_t>(k) + 12 < length; ++k) {
        long long product = 1;
        for (int j = 0; j <= 12; ++j)
            product = wrappingProduct(product, static_cast<signed char>(n[k + j]) - '0');
        if (product > largestProduct) largestProduct = product;
    }
    std::printf("%lli\n", largestProduct);
    return 0;
}
