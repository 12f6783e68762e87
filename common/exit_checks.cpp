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

// Writes "<name>: <message><detail>\n" to standard error, without allocating.
void reportLine(const char* message, const char* detail = "") noexcept {
    std::fprintf(stderr, "%s: %s%s\n", program_invocation_short_name, message, detail);
    std::fflush(stderr);
}

// The error of standard output, or 0 when every write reached it. A write
// that failed before exit leaves the stream's error flag and, as nothing has
// failed since, its errno; the final flush and close report their own.
int outputError(int earlierError) noexcept {
    int error = std::ferror(stdout) ? earlierError : 0;
    if (std::fflush(stdout) != 0) error = errno;
    // A descriptor that was never open fails to close with EBADF; that is a
    // lost write only when something was written, which the flush reports.
    if (close(STDOUT_FILENO) != 0 && errno != EBADF) error = errno;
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

bool installChecks() noexcept {
    std::atexit(checkOutputAtExit);
    std::set_new_handler(reportOutOfMemory);
    defaultTerminate = std::set_terminate(terminateForLackOfMemory);
    return true;
}

[[maybe_unused]] const bool installed = installChecks();

}  // namespace

void reportOutOfMemory() noexcept {
    std::fflush(stdout);
    reportLine("out of memory");
    std::_Exit(EXIT_FAILURE);
}

void ownFailureReported() noexcept { failureReported = true; }

}  // namespace common
