// Runs a program as a user would and checks what it did.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace harness {

struct File {
    std::string name;
    std::string content;
};

// One run of a built program: bin/<program> with these arguments, this
// standard input, these files in a fresh working directory (and whatever
// setUp makes there, for entries that are not plain files), and these
// NAME=VALUE settings added to the environment.
struct Invocation {
    std::string program;
    std::vector<std::string> args = {};
    std::string input = {};
    std::vector<File> files = {};
    std::vector<std::string> env = {};
    std::function<void(const std::filesystem::path& workDir)> setUp = {};
};

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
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

void check(const Case& c);

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

inline std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.label; }

}  // namespace harness
