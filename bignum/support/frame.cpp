#include "frame.hpp"

#include <gmp.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "exit_checks.hpp"
#include "failure.hpp"

namespace {

// Writes the failure line to standard error after what standard output holds.
int reportFailure(const char* argv0, const std::string& message) {
    std::fflush(stdout);
    common::ownFailureReported();
    const std::string line = programName(argv0) + ": " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return 1;
}

// GMP's allocation functions must not return without memory: they end the
// program as every other exhausted allocation does.
void* gmpAllocate(std::size_t size) {
    void* const block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) common::reportOutOfMemory();
    return block;
}

void* gmpReallocate(void* block, std::size_t, std::size_t size) {
    void* const moved = std::realloc(block, size == 0 ? 1 : size);
    if (moved == nullptr) common::reportOutOfMemory();
    return moved;
}

void gmpFree(void* block, std::size_t) { std::free(block); }

}  // namespace

// Each write is noted as it is made, so that the first that fails is the one
// reported, whatever fails after it.
void printLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    common::noteOutputError();
    std::fputc('\n', stdout);
    common::noteOutputError();
}

std::string programName(const char* argv0) {
    const std::string name = argv0 == nullptr ? "" : argv0;
    return name.substr(name.find_last_of('/') + 1);
}

int runProgram(const char* argv0, const std::function<void()>& body) {
    // A closed pipe makes writes to standard output fail with EPIPE, which
    // the frame ignores, instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    mp_set_memory_functions(gmpAllocate, gmpReallocate, gmpFree);
    try {
        body();
    } catch (const Failure& failure) {
        return reportFailure(argv0, failure.what());
    } catch (const std::bad_alloc&) {
        return reportFailure(argv0, "out of memory");
    }
    // A failure of this flush is reported at exit, as for every program.
    std::fflush(stdout);
    common::noteOutputError();
    return 0;
}
