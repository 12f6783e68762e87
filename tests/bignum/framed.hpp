// Runs a body in the program frame in a child process and collects what the
// child wrote and its exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "frame.hpp"

namespace framed {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal number
};

inline std::string contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// An anonymous file in the temporary directory, open for reading and writing.
inline std::FILE* scratchFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "framed-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("mkstemp: " + pattern);
    unlink(pattern.c_str());
    std::FILE* const file = fdopen(fd, "w+");
    if (file == nullptr) throw std::runtime_error("fdopen: " + pattern);
    return file;
}

// Where the child's standard output goes: a temporary file, or a pipe whose
// reading end is closed.
enum class Output { File, ClosedPipe };

// runProgram(argv0, body) in a child whose standard error goes to a
// temporary file.
inline Outcome run(const char* argv0, const std::function<void()>& body, Output output = Output::File) {
    std::FILE* out = scratchFile();
    std::FILE* err = scratchFile();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        int ends[2];
        if (output == Output::ClosedPipe) {
            if (pipe(ends) != 0) _exit(99);
            close(ends[0]);
        }
        dup2(output == Output::File ? fileno(out) : ends[1], STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        const int status = runProgram(argv0, body);
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Outcome outcome{contents(out), contents(err), -1};
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

}  // namespace framed
