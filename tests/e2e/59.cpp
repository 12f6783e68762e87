#include "e2e.hpp"

namespace {

harness::Invocation withInput(const std::string& input) { return {"59", {}, input}; }

const std::string deciphered = harness::expected("59.txt");

const std::vector<harness::Case> cases = {
    {"LineFeedEndsTheWait", withInput("\n"), deciphered},
    {"CarriageReturnEndsTheWait", withInput("\r"), deciphered},
    {"OtherCharactersBeforeTheLineEnd", withInput("go on\nmore lines\n"), deciphered},
    {"HighByteIsNotEndOfInput", withInput("\xff\xfe\r\n"), deciphered},
    {"EndOfInputEndsTheWait", withInput(""), deciphered},
    {"EndOfInputWithoutLineEnd", withInput("no line end"), deciphered},
    {"IgnoresArguments", {"59", {"abc"}, "\n"}, deciphered},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Program59, ProgramCase, testing::ValuesIn(cases), harness::caseName);
