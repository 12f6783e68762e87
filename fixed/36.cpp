// Numbers below one million that are palindromes in base 10 and in base 2.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The decimal text of x.
std::string intToDecimalString(int x) { return std::to_string(x); }

// The base-2 text of x, four characters per hexadecimal digit, so it keeps
// up to three leading zeros (5 gives 0101).
std::string intToBinaryString(int x) {
    constexpr std::array<std::string_view, 16> groups{
        "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
        "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    std::array<char, 12> hex{};
    std::snprintf(hex.data(), hex.size(), "%x", static_cast<unsigned>(x));

    std::string text;
    text.reserve(32);
    for (const char* c = hex.data(); *c != '\0'; ++c)
        text += groups[*c <= '9' ? *c - '0' : *c - 'a' + 10];
    return text;
}

// Whether s, without its leading '0' characters, reads the same from both ends.
bool isPalindrome(std::string_view s) {
    const std::size_t start = s.find_first_not_of('0');
    const int i = start == std::string_view::npos ? static_cast<int>(s.size()) : static_cast<int>(start);
    const int len = static_cast<int>(s.size());
    for (int j = 0; j < (len - i) / 2; ++j)
        if (s[i + j] != s[len - 1 - j]) return false;
    return true;
}

}  // namespace

int main() {
    int total = 0;
    for (int i = 1; i <= 999999; ++i) {
        const std::string decimal = intToDecimalString(i);
        const std::string binary = intToBinaryString(i);
        if (isPalindrome(decimal) && isPalindrome(binary)) {
            total += i;
            std::printf("%s, %s\n", decimal.c_str(), binary.c_str());
        }
    }
    std::printf("%d\n", total);
    return 0;
}
