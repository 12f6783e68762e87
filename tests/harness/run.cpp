#include "run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace harness {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A fresh temporary directory, removed with everything in it at scope end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "e2e-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The parent's environment with the given NAME=VALUE entries put over it.
std::vector<std::string> environment(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) result.emplace_back(*entry);
    for (const std::string& setting : overrides) {
        const std::string key = setting.substr(0, setting.find('=') + 1);
        std::erase_if(result, [&](const std::string& e) { return e.starts_with(key); });
        result.push_back(setting);
    }
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

Outcome run(const Invocation& call) {
    const TempDir work;
    const TempDir io;  // standard streams live outside the program's directory
    for (const File& f : call.files) writeFile(work.path() / f.name, f.content);
    if (call.setUp) call.setUp(work.path());
    const fs::path in = io.path() / "stdin", out = io.path() / "stdout", err = io.path() / "stderr";
    writeFile(in, call.input);

    std::vector<std::string> argv{(fs::path(PROGRAM_DIR) / call.program).string()};
    argv.insert(argv.end(), call.args.begin(), call.args.end());
    std::vector<std::string> envp = environment(call.env);
    std::vector<char*> argvPointers = pointers(argv), envpPointers = pointers(envp);
    const std::string dir = work.path().string(), inPath = in.string(), outPath = out.string(),
                      errPath = err.string();

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int inFd = open(inPath.c_str(), O_RDONLY);
        const int outFd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (inFd < 0 || outFd < 0 || errFd < 0 || dup2(inFd, 0) < 0 || dup2(outFd, 1) < 0 ||
            dup2(errFd, 2) < 0 || chdir(dir.c_str()) < 0)
            _exit(126);
        execve(argvPointers[0], argvPointers.data(), envpPointers.data());
        _exit(127);
    }
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");

    Outcome outcome;
    outcome.out = readFile(out);
    outcome.err = readFile(err);
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return outcome;
}

std::string expected(const std::string& name) { return readFile(fs::path(EXPECTED_DIR) / name); }

void check(const Case& c) {
    const Outcome outcome = run(c.call);
    EXPECT_EQ(outcome.out, c.out) << "standard output of " << c.call.program;
    EXPECT_EQ(outcome.status, c.status) << "exit status of " << c.call.program
                                        << "; standard error:\n" << outcome.err;
    if (c.err) {
        EXPECT_EQ(outcome.err, *c.err) << "standard error of " << c.call.program;
    }
}

}  // namespace harness
