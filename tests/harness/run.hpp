// Runs a program as a user would and checks what it did.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

struct File {
    std::string name;
    std::string content;
};

// Where a run's standard output goes: a file the outcome reads back,
// /dev/full, nowhere (descriptor 1 not open), a pipe whose reading end is
// closed before the program starts, or a TCP connection on the loopback
// whose peer has reset it (the first write fails with ECONNRESET, the next
// with EPIPE).
enum class Output { file, full, closed, closedPipe, resetConnection };

// How long a run may take before its whole process group is killed.
inline constexpr std::chrono::seconds defaultTimeLimit{60};

// One run of a built program: bin/<program> (or the program itself, given
// an absolute path) with these arguments, this standard input, these files
// in a fresh working directory (and whatever setUp makes there, for entries
// that are not plain files), and these NAME=VALUE settings added to the
// environment. The program inherits the tests' environment, but not their
// choice of locale (LANG, LANGUAGE, LC_*): without a setting of its own it
// runs in the C locale.
struct Invocation {
    std::string program;
    std::vector<std::string> args = {};
    std::string input = {};
    std::vector<File> files = {};
    std::vector<std::string> env = {};
    // Without the tests' environment the program gets only env: for a stack
    // limit that must not depend on how large that environment is.
    bool inheritsEnvironment = true;
    std::function<void(const std::filesystem::path& workDir)> setUp = {};
    // Standard input is a pipe that gets the input and stays open until the
    // program has ended, instead of a file that ends after it.
    bool inputStaysOpen = false;
    Output output = Output::file;
    // Standard error goes to standard output's file, so that the outcome's
    // out holds both in the order they were written and its err is empty.
    bool errorJoinsOutput = false;
    std::optional<rlim_t> addressSpaceLimit = {};  // bytes
    std::optional<rlim_t> stackLimit = {};         // bytes
    // When the tests run as the superuser, the program runs as nobody
    // (user and group 65534, no supplementary groups).
    bool unprivileged = false;
    std::chrono::seconds timeLimit = defaultTimeLimit;
};

inline void PrintTo(const Invocation& call, std::ostream* os) { *os << call.program; }

struct Outcome {
    std::string out;  // empty unless the output went to a file
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
    bool timedOut = false;
};

// Whether the dynamic loader ended the run before the program's own code
// could: it ends with status 127 whatever it prints, and no program of these
// ends with 127 of its own.
inline bool endedByLoader(const Outcome& outcome) { return outcome.status == 127; }

// Thrown by run when an unprivileged run cannot change its user, as in a
// user namespace that maps no other user.
struct CannotChangeUser : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Outcome run(const Invocation& call);

// The contents of tests/expected/<name>.
std::string expected(const std::string& name);

// A table row: the run and what it must give. Standard error is compared
// only where it is given.
struct Case {
    std::string label;
    Invocation call;
    std::string out;
    int status = 0;
    std::optional<std::string> err = std::nullopt;
};

// Fails a case that times out; skips one that cannot change its user.
void check(const Case& c);

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

inline std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.label; }

}  // namespace harness
