#include "e2e.hpp"

namespace {

using namespace std::chrono_literals;

harness::Invocation withInput(const std::string& input) { return {"59", {}, input}; }

// Standard input a pipe that stays open after the input: only a line end
// ends the wait.
harness::Invocation withInputLeftOpen(const std::string& input) {
    harness::Invocation call = withInput(input);
    call.inputStaysOpen = true;
    return call;
}

const std::string deciphered = harness::expected("59.txt");

const std::vector<harness::Case> cases = {
    {"LineFeedEndsTheWait", withInput("\n"), deciphered},
    {"CarriageReturnEndsTheWait", withInput("\r"), deciphered},
    {"OtherCharactersBeforeTheLineEnd", withInput("go on\nmore lines\n"), deciphered},
    {"HighByteIsNotEndOfInput", withInput("\xff\xfe\r\n"), deciphered},
    {"EndOfInputEndsTheWait", withInput(""), deciphered},
    {"EndOfInputWithoutLineEnd", withInput("no line end"), deciphered},
    {"IgnoresArguments", {"59", {"abc"}, "\n"}, deciphered},
    {"LineFeedEndsTheWaitWithInputOpen", withInputLeftOpen("\n"), deciphered},
    {"CarriageReturnEndsTheWaitWithInputOpen", withInputLeftOpen("\r"), deciphered},
    {"TextThenLineFeedEndsTheWaitWithInputOpen", withInputLeftOpen("go on\n"), deciphered},
    // More than a pipe holds at once: the line end comes after a mebibyte.
    {"LongLineEndsTheWaitWithInputOpen", withInputLeftOpen(std::string(1 << 20, 'x') + "\r"), deciphered},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program59, ProgramCase, testing::ValuesIn(cases), harness::caseName);

TEST(Program59Wait, WithoutLineEndWaitsWhileInputIsOpen) {
    harness::Invocation call = withInputLeftOpen("no line end");
    call.timeLimit = 3s;
    EXPECT_TRUE(harness::run(call).timedOut);
}
