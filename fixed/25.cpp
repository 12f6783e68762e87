// The index of the first Fibonacci term with 1000 digits, adding decimal
// digit arrays of 1000 digits.
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr int digits = 1000;

using Term = std::vector<unsigned char>;  // one digit per byte, units first

Term one() {
    Term term(digits, 0);
    term[0] = 1;
    return term;
}

// older + previous over all digits; a carry out of the top digit is dropped.
Term add(const Term& older, const Term& previous) {
    Term sum(digits, 0);
    int carry = 0;
    for (int i = 0; i < digits; ++i) {
        const int s = older[i] + previous[i] + carry;
        sum[i] = static_cast<unsigned char>(s % 10);
        carry = s / 10;
    }
    return sum;
}

}  // namespace

int main() {
    Term older = one();
    Term previous = one();
    int index = 2;
    do {
        ++index;
        Term next = add(older, previous);
        older = std::move(previous);
        previous = std::move(next);
    } while (previous[digits - 1] == 0);
    std::printf("%d\n", index);
    return 0;
}
