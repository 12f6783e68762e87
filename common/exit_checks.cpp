#include "exit_checks.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>

namespace common {
namespace {

bool failureReported = false;

// The error of the first write to standard output that failed, as a program
// that notes its writes saw it; 0 until one fails.
int firstOutputError = 0;

// Writes "<name>: <message><detail>\n" to standard error, without allocating.
void reportLine(const char* message, const char* detail = "") noexcept {
    std::fprintf(stderr, "%s: %s%s\n", program_invocation_short_name, message, detail);
    std::fflush(stderr);
}

// The error of the first write to standard output that lost output, or 0
// when every write reached it: whatever fails after it (a connection reset,
// then closed) does not change it. A write that failed before exit and was
// not noted leaves the stream's error flag and, as nothing has failed since,
// its errno; then come the final flush and close.
int outputError(int earlierError) noexcept {
    int error = firstOutputError != 0 ? firstOutputError : std::ferror(stdout) ? earlierError : 0;
    if (std::fflush(stdout) != 0 && error == 0) error = errno;
    // A descriptor that was never open fails to close with EBADF; that is a
    // lost write only when something was written, which the flush reports.
    if (close(STDOUT_FILENO) != 0 && errno != EBADF && error == 0) error = errno;
    return error;
}

void checkOutputAtExit() noexcept {
    const int earlierError = errno;
    if (failureReported) return;
    const int error = outputError(earlierError);
    if (error == 0 || error == EPIPE) return;
    reportLine("write error: ", std::strerror(error));
    std::_Exit(EXIT_FAILURE);
}

std::terminate_handler defaultTerminate = nullptr;

// The runtime ends a throw whose exception object it cannot allocate by
// terminating with no exception in flight; no other path of these programs
// terminates without one.
void terminateForLackOfMemory() {
    if (!std::current_exception()) reportOutOfMemory();
    defaultTerminate();
}

// Runs before the initialisers of every program's own globals (which take
// the default priority), so that memory exhausted while they are built ends
// as it does later.
[[gnu::constructor(101)]] void installChecks() noexcept {
    std::atexit(checkOutputAtExit);
    std::set_new_handler(reportOutOfMemory);
    defaultTerminate = std::set_terminate(terminateForLackOfMemory);
}

}  // namespace

void reportOutOfMemory() noexcept {
    std::fflush(stdout);
    reportLine("out of memory");
    std::_Exit(EXIT_FAILURE);
}

void ownFailureReported() noexcept { failureReported = true; }

void noteOutputError() noexcept {
    if (firstOutputError == 0 && std::ferror(stdout)) firstOutputError = errno;
}

}  // namespace common
