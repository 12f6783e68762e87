// What every program does alike when its output cannot be written or its
// memory runs out.
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "e2e.hpp"

namespace {

using harness::Output;

// One ordinary run of each program that prints something, with its
// arguments, input or data file. 60_alt prints nothing (its search fails),
// so it has no write to lose.
std::vector<harness::Invocation> everyProgram() {
    std::vector<harness::Invocation> calls;
    for (const char* name :
         {"2",  "4",  "5",  "6",  "7",  "9",  "16", "17", "18", "19", "20", "21", "23", "25", "27", "30", "31",
          "31_brute", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "43", "44", "45", "46", "47",
          "49", "50", "53", "55", "57", "58", "60", "61", "62", "63", "64", "65", "66", "69", "70", "71", "72",
          "73", "74", "74_alt", "75", "76", "77"})
        calls.push_back({name});
    calls.push_back({"1", {"1000"}});
    calls.push_back({"3", {"13195"}});
    calls.push_back({"8", {"9999999999999"}});
    calls.push_back({"10", {"100"}});
    calls.push_back({"22", {"MARY", "ANN"}});
    calls.push_back({"42", {}, {}, {{"p042_words.txt", "\"SKY\""}}});
    calls.push_back({"59", {}, "\n"});
    calls.push_back({"67", {}, {}, {{"p067_triangle.txt", "3\n7 4\n"}}});
    return calls;
}

harness::Invocation writingTo(harness::Invocation call, Output output) {
    call.output = output;
    return call;
}

std::string writeError(const std::string& program, const std::string& reason) {
    return program + ": write error: " + reason + "\n";
}

std::vector<harness::Case> fullDiskCases() {
    std::vector<harness::Case> cases;
    for (const harness::Invocation& call : everyProgram())
        cases.push_back({"Program" + call.program, writingTo(call, Output::full), "", 1,
                         writeError(call.program, "No space left on device")});
    return cases;
}

// The first write meets the reset and the next ones a closed connection: the
// reset is what each program reports, the program 60 and a long answer of 67
// after more than one write.
std::vector<harness::Case> resetConnectionCases() {
    std::vector<harness::Case> cases;
    for (const harness::Invocation& call : everyProgram())
        cases.push_back({"Program" + call.program, writingTo(call, Output::resetConnection), "", 1,
                         writeError(call.program, "Connection reset by peer")});
    const std::string numeral(100'000, '9');
    cases.push_back({"LongAnswerOf67", writingTo({"67", {}, {}, {{"p067_triangle.txt", numeral + "\n"}}},
                                                 Output::resetConnection),
                     "", 1, writeError("67", "Connection reset by peer")});
    // A fixed-width program whose output takes more than one write ends by
    // SIGPIPE at the write after the reset.
    harness::Invocation longNames{"22"};
    for (const char letter : std::string("FEDCBA")) longNames.args.emplace_back(1000, letter);
    cases.push_back({"LongOutputOf22", writingTo(longNames, Output::resetConnection), "", 128 + SIGPIPE, ""});
    return cases;
}

const std::vector<harness::Case> otherOutputCases = {
    {"ClosedOutputFixedWidth", writingTo({"1", {"1000"}}, Output::closed), "", 1,
     writeError("1", "Bad file descriptor")},
    {"ClosedOutputOfAFullBuffer", writingTo({"36"}, Output::closed), "", 1, writeError("36", "Bad file descriptor")},
    {"ClosedOutputArbitraryPrecision", writingTo({"65"}, Output::closed), "", 1,
     writeError("65", "Bad file descriptor")},
    // A program's own failure stands alone: nothing was written, so nothing was lost.
    {"OwnUsageErrorStands", writingTo({"1"}, Output::closed), "", 1, "usage: 1 LIMIT\n"},
    {"OwnFileFailureStands", writingTo({"42"}, Output::full), "", 1,
     "42: cannot read p042_words.txt: No such file or directory\n"},
    {"OwnFrameFailureStands", writingTo({"67", {}, {}, {{"p067_triangle.txt", "x\n"}}}, Output::full), "", 1,
     "67: Parse.readInteger: no parse\n"},
    // A reader that went away: the fixed-width programs end by the signal, the
    // arbitrary-precision ones ignore it and end normally; neither says a word.
    {"ReaderGoneFixedWidth", writingTo({"36"}, Output::closedPipe), "", 128 + SIGPIPE, ""},
    {"ReaderGoneArbitraryPrecision", writingTo({"65"}, Output::closedPipe), "", 0, ""},
};

// A small stack serves 67 as it serves the other arbitrary-precision programs.
harness::Invocation withSmallStack(harness::Invocation call) {
    call.stackLimit = 72 * 1024;
    return call;
}

const std::vector<harness::Case> smallStackCases = {
    {"TriangleFile", withSmallStack({"67", {}, {}, {{"p067_triangle.txt", "3\n7 4\n2 4 6\n8 5 9 3\n"}}}), "23\n"},
    {"Program65", withSmallStack({"65"}), "272\n"},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FullDisk, ProgramCase, testing::ValuesIn(fullDiskCases()), harness::caseName);
INSTANTIATE_TEST_SUITE_P(ResetConnection, ProgramCase, testing::ValuesIn(resetConnectionCases()), harness::caseName);
INSTANTIATE_TEST_SUITE_P(OtherOutputs, ProgramCase, testing::ValuesIn(otherOutputCases), harness::caseName);
INSTANTIATE_TEST_SUITE_P(SmallStack, ProgramCase, testing::ValuesIn(smallStackCases), harness::caseName);

namespace {

// A program run under each address-space limit of a range, in KiB.
struct MemoryRange {
    std::string label;
    harness::Invocation call;
    std::string out;  // its output when it has memory enough
    rlim_t fromKiB;
    rlim_t toKiB;
    rlim_t stepKiB;
};

void PrintTo(const MemoryRange& range, std::ostream* os) { *os << range.label; }

// Under this build's sanitizers a program cannot start with its address
// space limited: they reserve terabytes of shadow memory first.
constexpr bool sanitized = PUZZLES_SANITIZED;

// The dynamic loader's own failure, before the program runs at all.
bool didNotStart(const harness::Outcome& outcome) {
    return outcome.status == 127 && (outcome.err.find("error while loading shared libraries") != std::string::npos ||
                                     outcome.err.find("cannot allocate TLS") != std::string::npos);
}

class ExhaustedMemory : public testing::TestWithParam<MemoryRange> {};

// Every run ends normally or with the out-of-memory message and status 1,
// never by a signal; the range holds runs of both kinds.
TEST_P(ExhaustedMemory, EndsWithTheMessageOrTheAnswer) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
    const MemoryRange& range = GetParam();
    const std::string message = range.call.program + ": out of memory\n";
    int exhausted = 0, answered = 0;
    for (rlim_t limit = range.fromKiB; limit <= range.toKiB; limit += range.stepKiB) {
        harness::Invocation call = range.call;
        call.addressSpaceLimit = limit * 1024;
        const harness::Outcome outcome = harness::run(call);
        if (didNotStart(outcome)) continue;
        if (outcome.status == 0) {
            ++answered;
            EXPECT_EQ(outcome.out, range.out) << "at " << limit << " KiB";
            EXPECT_EQ(outcome.err, "") << "at " << limit << " KiB";
        } else {
            ++exhausted;
            EXPECT_EQ(outcome.status, 1) << "at " << limit << " KiB; standard error:\n" << outcome.err;
            EXPECT_EQ(outcome.err, message) << "at " << limit << " KiB";
        }
    }
    EXPECT_GT(exhausted, 0) << "no limit of the range exhausted the memory of " << range.call.program;
    EXPECT_GT(answered, 0) << "no limit of the range let " << range.call.program << " finish";
}

const std::string sevens(400'001, '7');

const std::vector<MemoryRange> memoryRanges = {
    {"PrimeList10", {"10", {"2000000"}}, "142913828922\n", 4000, 16000, 500},
    {"PrimeList41", {"41"}, "7652413\n", 4000, 26000, 1000},
    {"PrimeList27", {"27"}, "a: -61, b: 971, n: 71, a*b: -59231", 4000, 9000, 200},
    {"PrimeList35", {"35"}, harness::expected("35.txt"), 4000, 9000, 200},
    {"PrimeList37", {"37"}, "23\n37\n53\n73\n313\n317\n373\n797\n3137\n3797\n739397\nsum: 748317\n", 4000, 9000,
     200},
    {"PrimeList47", {"47"}, "134043\n", 4000, 9000, 200},
    {"PrimeList50", {"50"}, "543 terms: 997651\n", 4000, 9000, 200},
    // Its number is held by GMP, whose allocations run out here.
    {"LongNumeral67", {"67", {}, {}, {{"p067_triangle.txt", sevens + "\n"}}}, sevens + "\n", 4000, 16000, 250},
};

std::string rangeName(const testing::TestParamInfo<MemoryRange>& info) { return info.param.label; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(Programs, ExhaustedMemory, testing::ValuesIn(memoryRanges), rangeName);

namespace {

// Every program, 60_alt too: it ends with a failure of its own.
std::vector<harness::Invocation> everyProgramAtAll() {
    std::vector<harness::Invocation> calls = everyProgram();
    calls.push_back({"60_alt"});
    return calls;
}

// Past start-up, a run that is still computing after this long is stopped:
// what this test looks at has happened by then.
constexpr std::chrono::seconds startedLongAgo{2};

harness::Outcome runWithin(harness::Invocation call, rlim_t limitKiB) {
    call.addressSpaceLimit = limitKiB * 1024;
    call.timeLimit = startedLongAgo;
    return harness::run(call);
}

// The smallest address space, in KiB to within 4, in which the loader starts
// the program.
rlim_t smallestStart(const harness::Invocation& call) {
    rlim_t fails = 1024, starts = 8192;
    while (didNotStart(runWithin(call, starts))) {
        fails = starts;
        starts *= 2;
    }
    while (starts - fails > 4) {
        const rlim_t middle = fails + (starts - fails) / 2;
        (didNotStart(runWithin(call, middle)) ? fails : starts) = middle;
    }
    return starts;
}

class StartUpMemory : public testing::TestWithParam<harness::Invocation> {};

// Just above the smallest address space that the loader starts it in, a
// program builds its globals and the runtime's own state with little room
// left: every run ends as without a limit, or with the out-of-memory message
// and status 1, never by a signal.
TEST_P(StartUpMemory, EndsWithTheMessageOrAsWithoutALimit) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
    const harness::Invocation& call = GetParam();
    const std::string message = call.program + ": out of memory\n";
    std::optional<harness::Outcome> unlimited;
    const rlim_t start = smallestStart(call);
    for (rlim_t limit = start; limit <= start + 128; limit += 8) {
        const harness::Outcome outcome = runWithin(call, limit);
        if (outcome.timedOut || didNotStart(outcome)) continue;
        if (outcome.status == 1 && outcome.err == message) continue;
        if (!unlimited) unlimited = harness::run(call);
        EXPECT_EQ(outcome.status, unlimited->status) << "at " << limit << " KiB; standard error:\n" << outcome.err;
        EXPECT_EQ(outcome.out, unlimited->out) << "at " << limit << " KiB";
        EXPECT_EQ(outcome.err, unlimited->err) << "at " << limit << " KiB";
    }
}

std::string programName(const testing::TestParamInfo<harness::Invocation>& info) {
    return "Program" + info.param.program;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Programs, StartUpMemory, testing::ValuesIn(everyProgramAtAll()), programName);
