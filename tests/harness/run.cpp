#include "run.hpp"

#include <fcntl.h>
#include <grp.h>
#include <linux/close_range.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

extern char** environ;

namespace harness {
namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

constexpr uid_t nobody = 65534;
constexpr gid_t nogroup = 65534;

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

std::runtime_error systemError(const std::string& what, int error = errno) {
    return std::runtime_error(what + ": " + std::strerror(error));
}

// A fresh temporary directory, removed with everything in it at scope end.
class TempDir {
public:
    explicit TempDir(const fs::path& parent = fs::temp_directory_path()) {
        std::string pattern = (parent / "e2e-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw systemError("mkdtemp");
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

// A file descriptor, closed at scope end.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

Fd openFile(const fs::path& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) throw systemError("cannot open " + path.string());
    return Fd(fd);
}

struct Pipe {
    Fd read, write;
};

Pipe makePipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) < 0) throw systemError("pipe");
    return {Fd(fds[0]), Fd(fds[1])};
}

Fd makeSocket() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw systemError("socket");
    return Fd(fd);
}

// The near end of a loopback TCP connection whose far end has been closed
// with a zero linger time, which resets the connection. The reset has
// arrived when the near end reports an error.
Fd resetConnection() {
    const Fd listener = makeSocket();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener.get(), generic, length) < 0 || listen(listener.get(), 1) < 0 ||
        getsockname(listener.get(), generic, &length) < 0)
        throw systemError("loopback listener");
    Fd nearEnd = makeSocket();
    if (connect(nearEnd.get(), generic, length) < 0) throw systemError("connect");
    Fd farEnd(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (farEnd.get() < 0) throw systemError("accept");
    const linger reset{1, 0};
    if (setsockopt(farEnd.get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset) < 0) throw systemError("SO_LINGER");
    farEnd.reset();
    pollfd event{nearEnd.get(), 0, 0};  // POLLERR and POLLHUP are always reported
    if (poll(&event, 1, 10'000) <= 0 || (event.revents & POLLERR) == 0)
        throw std::runtime_error("the loopback connection was not reset");
    return nearEnd;
}

// The descriptor the program gets as standard output; none when closed.
Fd standardOutput(Output output, const fs::path& file) {
    switch (output) {
        case Output::file: return openFile(file, O_WRONLY | O_CREAT | O_TRUNC);
        case Output::full: return openFile("/dev/full", O_WRONLY);
        case Output::closed: return Fd();
        case Output::closedPipe: return std::move(makePipe().write);
        case Output::resetConnection: return resetConnection();
    }
    throw std::logic_error("unknown output");
}

// Whether an environment entry chooses a locale, which decides how 67 reads
// its file and in which language the system's error texts come.
bool choosesLocale(std::string_view entry) {
    return entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") || entry.starts_with("LC_");
}

// The parent's environment, if inherited, without its choice of locale, and
// with the given NAME=VALUE entries put over it.
std::vector<std::string> environment(bool inherited, const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; inherited && *entry != nullptr; ++entry)
        if (!choosesLocale(*entry)) result.emplace_back(*entry);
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

// Whether a failure to take another user's identity or give it a file means
// that this process may not, rather than that something is broken.
bool mayNotChangeUser(int error) { return error == EPERM || error == EINVAL; }

void giveToNobody(const fs::path& path) {
    if (lchown(path.c_str(), nobody, nogroup) == 0) return;
    const std::string what = "cannot give " + path.string() + " to nobody";
    if (mayNotChangeUser(errno)) throw CannotChangeUser(what + ": " + std::strerror(errno));
    throw systemError(what);
}

// Gives the working directory and everything in it to nobody, modes as they
// are.
void handOver(const fs::path& dir) {
    giveToNobody(dir);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir)) giveToNobody(entry.path());
}

// A copy of the program that anyone may execute, whatever the umask made of
// the built one, in dir; run from the descriptor it is opened with, so that
// nobody need not reach it by its path.
fs::path executableCopy(const fs::path& program, const fs::path& dir) {
    const fs::perms executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
    const fs::path copy = dir / program.filename();
    fs::copy_file(program, copy);
    fs::permissions(copy, executable);
    return copy;
}

// Ignores SIGPIPE while in scope, so that writing into a pipe whose program
// has ended gives EPIPE instead of ending the tests.
class SigpipeIgnored {
public:
    SigpipeIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~SigpipeIgnored() { sigaction(SIGPIPE, &previous_, nullptr); }
    SigpipeIgnored(const SigpipeIgnored&) = delete;
    SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

// What the child does between fork and exec, prepared beforehand so that the
// child only makes system calls.
struct Plan {
    int in, out, err;  // out is -1 for a closed standard output
    int report;        // gets a Failure if the child cannot exec
    const char* dir;
    std::optional<rlim_t> addressSpaceLimit, stackLimit;
    bool asNobody;
    int program;  // the program's descriptor, or -1 to run argv[0] by its path
    char** argv;
    char** envp;
};

enum class Step { streams, directory, limits, user, exec };

struct Failure {
    Step step;
    int error;
};

[[noreturn]] void fail(const Plan& plan, Step step) {
    const Failure failure{step, errno};
    [[maybe_unused]] const ssize_t ignored = write(plan.report, &failure, sizeof failure);
    _exit(127);
}

bool limit(int resource, std::optional<rlim_t> bytes) {
    if (!bytes) return true;
    const rlimit value{*bytes, *bytes};
    return setrlimit(resource, &value) == 0;
}

[[noreturn]] void becomeProgram(const Plan& plan) {
    // Its own process group, so that a time limit ends whatever it starts.
    setpgid(0, 0);
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    if (dup2(plan.in, 0) < 0 || (plan.out >= 0 ? dup2(plan.out, 1) : close(1)) < 0 ||
        dup2(plan.err, 2) < 0)
        fail(plan, Step::streams);
    // Nothing else the tests hold open reaches the program; where the
    // kernel cannot do this, they stay open.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    if (chdir(plan.dir) < 0) fail(plan, Step::directory);
    if (!limit(RLIMIT_AS, plan.addressSpaceLimit) || !limit(RLIMIT_STACK, plan.stackLimit))
        fail(plan, Step::limits);
    if (plan.asNobody && (setgroups(0, nullptr) < 0 || setgid(nogroup) < 0 || setuid(nobody) < 0))
        fail(plan, Step::user);
    if (plan.program >= 0)
        fexecve(plan.program, plan.argv, plan.envp);
    else
        execve(plan.argv[0], plan.argv, plan.envp);
    fail(plan, Step::exec);
}

int reap(pid_t pid) {
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0)
        if (errno != EINTR) throw systemError("waitpid");
    return wstatus;
}

// Throws what the child reported before exec, if anything.
void checkStarted(const Fd& report, pid_t pid, const std::string& program) {
    Failure failure{};
    ssize_t got;
    while ((got = read(report.get(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    if (got == 0) return;
    reap(pid);
    if (got != sizeof failure) throw std::runtime_error("lost the start of " + program);
    switch (failure.step) {
        case Step::streams: throw systemError("standard streams for " + program, failure.error);
        case Step::directory: throw systemError("working directory for " + program, failure.error);
        case Step::limits: throw systemError("resource limits for " + program, failure.error);
        case Step::user:
            if (mayNotChangeUser(failure.error))
                throw CannotChangeUser("cannot run " + program + " as nobody: " + std::strerror(failure.error));
            throw systemError("user for " + program, failure.error);
        case Step::exec: throw systemError("cannot run " + program, failure.error);
    }
}

// Writes what it can of the pending input without blocking; the rest is
// still pending. A program that has closed its input gets no more.
std::string_view feed(int fd, std::string_view pending) {
    const ssize_t written = write(fd, pending.data(), pending.size());
    if (written >= 0) return pending.substr(static_cast<std::size_t>(written));
    if (errno == EAGAIN || errno == EINTR) return pending;
    return {};
}

struct Ending {
    int wstatus;
    bool timedOut;
};

// Waits for the child to end, feeding the input pipe (if any) as it takes
// it, and kills its process group once the time limit has passed.
Ending await(pid_t pid, const Fd& input, std::string_view pending, std::chrono::seconds timeLimit) {
    const auto deadline = steady_clock::now() + timeLimit;
    const Fd exited(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    const int pollPeriod = exited.get() >= 0 ? -1 : 10;  // milliseconds, without a pidfd
    while (true) {
        int wstatus = 0;
        const pid_t ended = waitpid(pid, &wstatus, WNOHANG);
        if (ended == pid) return {wstatus, false};
        if (ended < 0 && errno != EINTR) throw systemError("waitpid");
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (left.count() <= 0) {
            kill(-pid, SIGKILL);
            return {reap(pid), true};
        }
        const bool writing = input.get() >= 0 && !pending.empty();
        pollfd events[] = {{exited.get(), POLLIN, 0}, {writing ? input.get() : -1, POLLOUT, 0}};
        const int timeout = pollPeriod < 0 ? static_cast<int>(left.count())
                                           : std::min(pollPeriod, static_cast<int>(left.count()));
        if (poll(events, 2, timeout) < 0 && errno != EINTR) throw systemError("poll");
        if (events[1].revents != 0) pending = feed(input.get(), pending);
    }
}

}  // namespace

Outcome run(const Invocation& call) {
    const bool asNobody = call.unprivileged && geteuid() == 0;
    const TempDir work;
    const TempDir io;  // standard streams live outside the program's directory
    for (const File& f : call.files) writeFile(work.path() / f.name, f.content);
    if (call.setUp) call.setUp(work.path());
    // A copy for nobody lies beside the build, where programs may be
    // executed, as the temporary directory may not allow.
    std::optional<TempDir> bin;
    fs::path program = fs::path(PROGRAM_DIR) / call.program;
    Fd programFd;
    if (asNobody) {
        handOver(work.path());
        program = executableCopy(program, bin.emplace(fs::path(PROGRAM_DIR).parent_path()).path());
        programFd = openFile(program, O_RDONLY);
    }

    Fd in, inputPipe;
    if (call.inputStaysOpen) {
        Pipe pipe = makePipe();
        if (fcntl(pipe.write.get(), F_SETFL, O_NONBLOCK) < 0) throw systemError("fcntl");
        in = std::move(pipe.read);
        inputPipe = std::move(pipe.write);
    } else {
        writeFile(io.path() / "stdin", call.input);
        in = openFile(io.path() / "stdin", O_RDONLY);
    }
    const fs::path outPath = io.path() / "stdout", errPath = io.path() / "stderr";
    Fd out = standardOutput(call.output, outPath);
    if (call.errorJoinsOutput && call.output != Output::file)
        throw std::logic_error("standard error joins only an output file");
    Fd err = call.errorJoinsOutput ? Fd(fcntl(out.get(), F_DUPFD_CLOEXEC, 0))
                                   : openFile(errPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (err.get() < 0) throw systemError("standard error");
    Pipe report = makePipe();

    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), call.args.begin(), call.args.end());
    std::vector<std::string> envp = environment(call.inheritsEnvironment, call.env);
    std::vector<char*> argvPointers = pointers(argv), envpPointers = pointers(envp);
    const std::string dir = work.path().string();
    const Plan plan{in.get(),
                    out.get(),
                    err.get(),
                    report.write.get(),
                    dir.c_str(),
                    call.addressSpaceLimit,
                    call.stackLimit,
                    asNobody,
                    programFd.get(),
                    argvPointers.data(),
                    envpPointers.data()};

    const SigpipeIgnored sigpipeIgnored;
    const pid_t pid = fork();
    if (pid < 0) throw systemError("fork");
    if (pid == 0) becomeProgram(plan);
    setpgid(pid, pid);  // as the child does, whichever comes first
    in.reset();
    out.reset();
    err.reset();
    report.write.reset();
    checkStarted(report.read, pid, call.program);
    const Ending ending = await(pid, inputPipe, call.input, call.timeLimit);
    inputPipe.reset();

    Outcome outcome;
    if (call.output == Output::file) outcome.out = readFile(outPath);
    if (!call.errorJoinsOutput) outcome.err = readFile(errPath);
    outcome.status = WIFEXITED(ending.wstatus) ? WEXITSTATUS(ending.wstatus) : 128 + WTERMSIG(ending.wstatus);
    outcome.timedOut = ending.timedOut;
    return outcome;
}

std::string expected(const std::string& name) { return readFile(fs::path(EXPECTED_DIR) / name); }

void check(const Case& c) {
    Outcome outcome;
    try {
        outcome = run(c.call);
    } catch (const CannotChangeUser& e) {
        GTEST_SKIP() << e.what();
    }
    if (outcome.timedOut) {
        ADD_FAILURE() << c.call.program << " timed out after " << c.call.timeLimit.count() << " s";
        return;
    }
    EXPECT_EQ(outcome.out, c.out) << "standard output of " << c.call.program;
    EXPECT_EQ(outcome.status, c.status) << "exit status of " << c.call.program
                                        << "; standard error:\n" << outcome.err;
    if (c.err) {
        EXPECT_EQ(outcome.err, *c.err) << "standard error of " << c.call.program;
    }
}

}  // namespace harness
