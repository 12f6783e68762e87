// A program of the tests' own, linked and framed as the arbitrary-precision
// programs are: it prints its three lines, then does what its argument says.
//   fail  raises a failure of its own;
//   gmp   grows one GMP number until memory runs out: every allocation of it
//         after the first is a reallocation;
//   new   grows a string until operator new runs out.
// Without an argument it ends normally.
#include <gmp.h>

#include <string>
#include <string_view>

#include "failure.hpp"
#include "frame.hpp"

namespace {

[[noreturn]] void growGmpNumber() {
    mpz_t number;
    mpz_init_set_ui(number, 1);
    // Each shift in place doubles the number's size.
    while (true) mpz_mul_2exp(number, number, mpz_sizeinbase(number, 2));
}

[[noreturn]] void growString() {
    std::string text(64, 'x');
    while (true) text += text;
}

void probe(std::string_view action) {
    for (const char* line : {"line 1", "line 2", "line 3"}) printLine(line);
    if (action == "fail") throw Failure("failed as asked");
    if (action == "gmp") growGmpNumber();
    if (action == "new") growString();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view action = argc > 1 ? argv[1] : "";
    return runProgram(argv[0], [action] { probe(action); });
}
