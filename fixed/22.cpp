// Names given as arguments, printed, then passed through an insertion sort that
// prints every comparison it makes.
#include <array>
#include <cstddef>
#include <cstdio>

namespace {

constexpr int maxNames = 6;

// A list of at most six names ended by a null entry; the names are the
// argument strings themselves, never copies.
using NameList = std::array<const char*, maxNames + 1>;

// True when str1 is to be placed before str2: it is smaller at the first
// differing character (compared as signed bytes), equal, or a prefix of str2.
bool string_compare(const char* str1, const char* str2) {
    std::size_t index = 0;
    while (str1[index] != '\0' && str2[index] != '\0') {
        const auto c1 = static_cast<signed char>(str1[index]);
        const auto c2 = static_cast<signed char>(str2[index]);
        if (c1 < c2) return true;
        if (c1 > c2) return false;
        ++index;
    }
    return str1[index] == '\0';
}

// The sum of (character code - 64) over the characters of name: A counts 1
// and Z counts 26 in an upper-case name. The sort does not use it.
[[maybe_unused]] int name_value(const char* name) {
    int value = 0;
    for (std::size_t i = 0; name[i] != '\0'; ++i) value += name[i] - 64;
    return value;
}

// Places string at index and moves every later entry, the null terminator
// included, one place on; the list must have room for one more entry.
void insert(NameList& string_array, const char* string, int index) {
    if (string == nullptr) {
        string_array[index] = nullptr;
        return;
    }
    const char* temp = string_array[index];
    string_array[index] = string;
    insert(string_array, temp, index + 1);
}

// Takes the names of in one by one and inserts each before the first listed
// name of out that it compares true with, or at the end when there is none.
void sort_strings(const NameList& in, NameList& out) {
    for (int in_index = 0; in[in_index] != nullptr; ++in_index) {
        const char* in_string = in[in_index];
        int out_index = 0;
        for (; out[out_index] != nullptr; ++out_index) {
            const char* out_string = out[out_index];
            std::printf("%s, %s\n", in_string, out_string);
            if (string_compare(in_string, out_string)) break;
        }
        insert(out, in_string, out_index);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > maxNames + 1) {
        std::fputs("usage: 22 NAME... (one to six names)\n", stderr);
        return 1;
    }
    NameList in{};  // every entry after the last name stays null
    NameList out{};
    for (int i = 1; i < argc; ++i) in[i - 1] = argv[i];

    for (int i = 0; in[i] != nullptr; ++i) std::puts(in[i]);
    sort_strings(in, out);
    for (int i = 0; out[i] != nullptr; ++i) std::puts(out[i]);
    return 0;
}
