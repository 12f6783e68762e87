#include "frame.hpp"

#include <csignal>
#include <cstdio>
#include <new>

#include "failure.hpp"

namespace {

// Writes the failure line to standard error after what standard output holds.
int reportFailure(const char* argv0, const std::string& message) {
    std::fflush(stdout);
    const std::string line = programName(argv0) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return 1;
}

}  // namespace

void printLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

std::string programName(const char* argv0) {
    const std::string name = argv0 == nullptr ? "" : argv0;
    return name.substr(name.find_last_of('/') + 1);
}

int runProgram(const char* argv0, const std::function<void()>& body) {
    // A closed pipe makes writes to standard output fail with EPIPE, which
    // the frame ignores, instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        body();
    } catch (const Failure& failure) {
        return reportFailure(argv0, failure.what());
    } catch (const std::bad_alloc&) {
        return reportFailure(argv0, "out of memory");
    }
    // Failures of this flush are ignored: the status stays 0.
    std::fflush(stdout);
    return 0;
}
