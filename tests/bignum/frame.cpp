// The program frame and the failure messages.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "failure.hpp"
#include "frame.hpp"
#include "tests/bignum/framed.hpp"

namespace {

// The message of the failure that action raises.
template <class Action>
std::string failureOf(Action action) {
    // Only Failure is caught. Another exception escapes and fails the test, and an action that
    // returns normally yields a text that matches no expected message.
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "no failure";
}

}  // namespace

TEST(ProgramName, IsTheLastPathComponent) {
    EXPECT_EQ(programName("61"), "61");
    EXPECT_EQ(programName("./61"), "61");
    EXPECT_EQ(programName("/usr/local/bin/74_alt"), "74_alt");
    // Nothing follows the last slash, so the name is empty.
    EXPECT_EQ(programName("dir/"), "");
}

TEST(Frame, PrintsTheLinesAndSucceeds) {
    // framed::run executes the action under the given program path and collects what it wrote to
    // both streams together with its exit status.
    const framed::Outcome outcome = framed::run("/some/dir/61", [] {
        printLine("(1,2)");
        printLine("3");
    });
    EXPECT_EQ(outcome.out, "(1,2)\n3\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST(Frame, FailureBeforeOutputLeavesStandardOutputEmpty) {
    const framed::Outcome outcome = framed::run("/some/dir/61", [] { failEmptyList("List.first"); });
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "61: List.first: empty list\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Frame, FlushesWhatWasPrintedBeforeTheFailure) {
    // The line printed first must reach standard output even though the action ends in an
    // exception; text left in a buffer would be lost.
    const framed::Outcome outcome = framed::run("./67", [] {
        printLine("first");
        throw Failure(openFailureMessage("p067_triangle.txt", ENOENT));
    });
    EXPECT_EQ(outcome.out, "first\n");
    // The text in parentheses is taken from strerror, so the expectation follows the wording of
    // the C library in use.
    EXPECT_EQ(outcome.err, std::string("67: p067_triangle.txt: File.open: does not exist (") + std::strerror(ENOENT) +
                               ")\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Frame, NoAlternativeEndsStandardErrorInAnEmptyLine) {
    const framed::Outcome outcome = framed::run("74", [] { failNoAlternative("74:(5,20)-(15,15)"); });
    EXPECT_EQ(outcome.out, "");
    // The output is compared byte for byte, so the second newline counts; other failures end in
    // one.
    EXPECT_EQ(outcome.err,
              "74: 74:(5,20)-(15,15): no alternative of this case analysis matches the value"
              " (its patterns are not exhaustive)\n\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Frame, UndefinedValueNamesTheCallSiteLast) {
    const framed::Outcome outcome =
        framed::run("bin/76", [] { static_cast<void>(undefinedValue<int>({"76", 25, 52})); });
    EXPECT_EQ(outcome.err,
              "76: the undefined value was evaluated\n"
              "call stack:\n"
              "  undefinedValue, called at 76:25:52 in module 76 of package puzzles\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Frame, ExhaustedMemoryIsAFailure) {
    // bad_alloc does not come from the program's own failure functions, yet it must end the same
    // way, with the name in front and status 1.
    const framed::Outcome outcome = framed::run("63", [] { throw std::bad_alloc(); });
    EXPECT_EQ(outcome.err, "63: out of memory\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Frame, AClosedPipeNeitherFailsNorIsReported) {
    const framed::Outcome outcome = framed::run(
        "60",
        [] {
            // About 4.5 MB in all, far more than an output buffer usually holds, so writes meet
            // the closed pipe while the action is still running. On POSIX systems such a write
            // raises SIGPIPE, which by default would end the process before it could return status
            // 0.
            for (int i = 0; i < 100000; ++i) printLine("[1,2,3,5,7,11,13,17,19,23,29,31,37,41,43,47]");
        },
        framed::Output::ClosedPipe);
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(outcome.status, 0);
}

TEST(Frame, AClosedPipeDoesNotHideAFailure) {
    const framed::Outcome outcome = framed::run(
        "60_alt",
        [] {
            // Losing the output must not end the action early: it has to run on to the failure
            // below, whose message and status still count.
            for (int i = 0; i < 100000; ++i) printLine("(2,3,5,7,11)");
            failEmptyList("List.first");
        },
        framed::Output::ClosedPipe);
    EXPECT_EQ(outcome.err, "60_alt: List.first: empty list\n");
    EXPECT_EQ(outcome.status, 1);
}

TEST(Failures, EmptyListMessagesNameTheOperation) {
    const std::vector<int> none;
    EXPECT_EQ(failureOf([&] { first(none); }), "List.first: empty list");
    EXPECT_EQ(failureOf([&] { maximum(none); }), "List.maximum: empty list");
    EXPECT_EQ(failureOf([&] { foldLeft1(none, [](int a, int b) { return a + b; }); }), "List.foldLeft1: empty list");
}

TEST(Failures, ListOperationsOnElements) {
    const std::vector<int> items{3, 9, 2, 9, 4};
    EXPECT_EQ(first(items), 3);
    EXPECT_EQ(maximum(items), 9);
    // Both 9s compare equal, so only the address tells them apart. This also shows that maximum
    // returns a reference into the list; std::max_element would give the first 9.
    EXPECT_EQ(&maximum(items), &items[3]);  // the last of equal largest ones
    // The first element is the starting value and the rest follow from the left: 39, 392, 3929,
    // 39294.
    EXPECT_EQ(foldLeft1(items, [](int a, int b) { return a * 10 + b; }), 39294);
}

TEST(Failures, OpenFailureKinds) {
    struct Row {
        int error;
        std::string kind;
    };
    // Every error code that has a kind of its own (EISDIR, whose text differs
    // too, is tested below), and codes without one.
    const std::vector<Row> rows = {
        {EEXIST, "already exists"},
        {ENOTEMPTY, "already exists"},
        {ENOENT, "does not exist"},
        {ENOTDIR, "does not exist"},
        {ENXIO, "does not exist"},
        {ENODEV, "does not exist"},
        {EBUSY, "resource busy"},
        {ETXTBSY, "resource busy"},
        {EMFILE, "resource exhausted"},
        {ENFILE, "resource exhausted"},
        {ENOMEM, "resource exhausted"},
        {ENOSPC, "resource exhausted"},
        {EDQUOT, "resource exhausted"},
        {EAGAIN, "resource exhausted"},
        {ENOBUFS, "resource exhausted"},
        {EMLINK, "resource exhausted"},
        {EACCES, "permission denied"},
        {EPERM, "permission denied"},
        {EROFS, "permission denied"},
        {ENOTTY, "inappropriate type"},
        {ENOEXEC, "inappropriate type"},
        {EINTR, "interrupted"},
        {EINVAL, "invalid argument"},
        {EBADF, "invalid argument"},
        {ENAMETOOLONG, "invalid argument"},
        {ELOOP, "invalid argument"},
        {EFAULT, "invalid argument"},
        {EIO, "hardware fault"},
        {ETIMEDOUT, "timeout"},
        {EPIPE, "resource vanished"},
        {ECONNRESET, "resource vanished"},
        {ESTALE, "resource vanished"},
        {EPROTO, "protocol error"},
        {EPROTONOSUPPORT, "protocol error"},
        {ENOSYS, "unsupported operation"},
        {EOPNOTSUPP, "unsupported operation"},
        {ESPIPE, "unsupported operation"},
        {EXDEV, "unsupported operation"},
        {EHOSTDOWN, "failed"},
        {EDOM, "failed"},
        {ECHILD, "failed"},
    };
    // The part in parentheses is computed by strerror at run time, so only the kind is fixed by
    // the table. A failing row is identified by its error number.
    for (const Row& row : rows)
        EXPECT_EQ(openFailureMessage("p067_triangle.txt", row.error),
                  "p067_triangle.txt: File.open: " + row.kind + " (" + std::strerror(row.error) + ")")
            << row.error;
}

TEST(Failures, ADirectoryIsOfInappropriateType) {
    // The text in parentheses is fixed here and does not come from strerror.
    EXPECT_EQ(openFailureMessage("p067_triangle.txt", EISDIR),
              "p067_triangle.txt: File.open: inappropriate type (is a directory)");
}

TEST(Failures, DecodeFailure) {
    // Invalid bytes are found in data that was read successfully, so there is no error code to
    // pass and the file name is the only argument.
    EXPECT_EQ(decodeFailureMessage("p067_triangle.txt"),
              "p067_triangle.txt: File.read: invalid argument (invalid byte sequence)");
}
