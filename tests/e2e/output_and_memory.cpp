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
// The stack holds the environment too, so the program gets none.
harness::Invocation withSmallStack(harness::Invocation call) {
    call.stackLimit = 72 * 1024;
    call.inheritsEnvironment = false;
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

// Under this build's sanitizers a program cannot start with its address
// space limited: they reserve terabytes of shadow memory first.
constexpr bool sanitized = PUZZLES_SANITIZED;

// Past start-up, a run that is still computing after this long is stopped:
// what a scan of start-up looks at has happened by then.
constexpr std::chrono::seconds startedLongAgo{2};

harness::Outcome runWithin(harness::Invocation call, rlim_t limitKiB) {
    call.addressSpaceLimit = limitKiB * 1024;
    call.timeLimit = startedLongAgo;
    return harness::run(call);
}

// The program's floor: the smallest address space, in KiB to within 4, in
// which the loader starts it. Where it lies depends on the machine (its
// libraries, its kernel, the size of the environment), so every range of
// limits below is placed from it.
rlim_t smallestStart(const harness::Invocation& call) {
    rlim_t fails = 1024, starts = 8192;
    while (harness::endedByLoader(runWithin(call, starts))) {
        fails = starts;
        starts *= 2;
    }
    while (starts - fails > 4) {
        const rlim_t middle = fails + (starts - fails) / 2;
        (harness::endedByLoader(runWithin(call, middle)) ? fails : starts) = middle;
    }
    return starts;
}

// A program run under each address-space limit from its floor up to some
// KiB above it.
struct MemoryRange {
    std::string label;
    harness::Invocation call;
    std::string out;  // its output when it has memory enough
    rlim_t aboveFloorKiB;
    rlim_t stepKiB;
};

void PrintTo(const MemoryRange& range, std::ostream* os) { *os << range.label; }

class ExhaustedMemory : public testing::TestWithParam<MemoryRange> {};

// Every run ends normally or with the out-of-memory message and status 1,
// never by a signal; the range holds runs of both kinds.
TEST_P(ExhaustedMemory, EndsWithTheMessageOrTheAnswer) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
    const MemoryRange& range = GetParam();
    const std::string message = range.call.program + ": out of memory\n";
    const rlim_t floor = smallestStart(range.call);
    int exhausted = 0, answered = 0;
    for (rlim_t limit = floor; limit <= floor + range.aboveFloorKiB; limit += range.stepKiB) {
        harness::Invocation call = range.call;
        call.addressSpaceLimit = limit * 1024;
        const harness::Outcome outcome = harness::run(call);
        if (harness::endedByLoader(outcome)) continue;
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
    EXPECT_GT(answered, 0) << "no limit of the range let " << range.call.program << " finish (floor " << floor
                           << " KiB)";
}

const std::string sevens(400'001, '7');

// Each range reaches about twice as far above the floor as the program needs.
const std::vector<MemoryRange> memoryRanges = {
    {"PrimeList10", {"10", {"2000000"}}, "142913828922\n", 9000, 500},
    {"PrimeList41", {"41"}, "7652413\n", 24000, 1000},
    {"PrimeList27", {"27"}, "a: -61, b: 971, n: 71, a*b: -59231", 4000, 200},
    {"PrimeList35", {"35"}, harness::expected("35.txt"), 4800, 200},
    {"PrimeList37", {"37"}, "23\n37\n53\n73\n313\n317\n373\n797\n3137\n3797\n739397\nsum: 748317\n", 4800, 200},
    {"PrimeList47", {"47"}, "134043\n", 2000, 100},
    {"PrimeList50", {"50"}, "543 terms: 997651\n", 4800, 200},
    // Its number is held by GMP, whose allocations run out here.
    {"LongNumeral67", {"67", {}, {}, {{"p067_triangle.txt", sevens + "\n"}}}, sevens + "\n", 11000, 250},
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

class StartUpMemory : public testing::TestWithParam<harness::Invocation> {};

// Just above its floor, a program builds its globals and the runtime's own
// state with little room left: every run ends as without a limit, or with
// the out-of-memory message and status 1, never by a signal.
TEST_P(StartUpMemory, EndsWithTheMessageOrAsWithoutALimit) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
    const harness::Invocation& call = GetParam();
    const std::string message = call.program + ": out of memory\n";
    std::optional<harness::Outcome> unlimited;
    const rlim_t start = smallestStart(call);
    for (rlim_t limit = start; limit <= start + 128; limit += 8) {
        const harness::Outcome outcome = runWithin(call, limit);
        if (outcome.timedOut || harness::endedByLoader(outcome)) continue;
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

// The frame probe prints three lines, then fails or runs out of memory as
// its argument asks (tests/frame_probe). Its failure line comes after the
// lines, on standard error apart or joined to standard output.
namespace {

const std::string probeLines = "line 1\nline 2\nline 3\n";
const std::string probeFailure = "frame_probe: failed as asked\n";
const std::string probeOutOfMemory = "frame_probe: out of memory\n";

harness::Invocation probe(const std::string& action, bool joined) {
    harness::Invocation call{FRAME_PROBE, {action}};
    call.errorJoinsOutput = joined;
    return call;
}

const std::vector<harness::Case> probeCases = {
    {"EndsNormally", probe("", false), probeLines, 0, ""},
    {"FailsApart", probe("fail", false), probeLines, 1, probeFailure},
    {"FailsJoined", probe("fail", true), probeLines + probeFailure, 1, ""},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(FrameProbe, ProgramCase, testing::ValuesIn(probeCases), harness::caseName);

namespace {

struct ProbeRun {
    std::string label;
    harness::Invocation call;
    std::string ownLine;  // the failure line it ends with when memory is enough
};

void PrintTo(const ProbeRun& run, std::ostream* os) { *os << run.label; }

class LimitedMemoryProbe : public testing::TestWithParam<ProbeRun> {};

// From the probe's floor up, every run keeps its three lines and then ends
// with status 1 and one failure line: its own, or the out-of-memory line
// where memory ran out first. A number grows by reallocations after its
// first allocation, so above the lowest limits a reallocation is what fails.
TEST_P(LimitedMemoryProbe, KeepsItsLinesBeforeItsFailureLine) {
    if (sanitized) GTEST_SKIP() << "the sanitizers cannot run with a limited address space";
    const ProbeRun& run = GetParam();
    const bool joined = run.call.errorJoinsOutput;
    const rlim_t floor = smallestStart(run.call);
    int ownEndings = 0;
    for (rlim_t limit = floor; limit <= floor + 4096; limit += 64) {
        const harness::Outcome outcome = runWithin(run.call, limit);
        if (harness::endedByLoader(outcome)) continue;
        EXPECT_EQ(outcome.status, 1) << "at " << limit << " KiB";
        const auto endsWith = [&](const std::string& line) {
            return joined ? outcome.out == probeLines + line : outcome.out == probeLines && outcome.err == line;
        };
        if (endsWith(run.ownLine)) {
            ++ownEndings;
        } else {
            EXPECT_TRUE(endsWith(probeOutOfMemory)) << "at " << limit << " KiB; standard output:\n"
                                                    << outcome.out << "standard error:\n" << outcome.err;
        }
    }
    EXPECT_GT(ownEndings, 0) << "no limit of the range let the probe end with " << run.ownLine;
}

const std::vector<ProbeRun> probeRuns = {
    {"GrowsANumberApart", probe("gmp", false), probeOutOfMemory},
    {"GrowsANumberJoined", probe("gmp", true), probeOutOfMemory},
    {"GrowsAStringApart", probe("new", false), probeOutOfMemory},
    {"GrowsAStringJoined", probe("new", true), probeOutOfMemory},
    {"FailsApart", probe("fail", false), probeFailure},
    {"FailsJoined", probe("fail", true), probeFailure},
};

std::string probeRunName(const testing::TestParamInfo<ProbeRun>& info) { return info.param.label; }

}  // namespace

INSTANTIATE_TEST_SUITE_P(FrameProbe, LimitedMemoryProbe, testing::ValuesIn(probeRuns), probeRunName);
