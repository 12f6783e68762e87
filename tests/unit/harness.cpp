// The harness itself, run on system tools: an absolute program path is used
// as it is.
#include "locale.hpp"
#include "run.hpp"

#include <grp.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

harness::Invocation shell(const std::string& script) { return {"/bin/sh", {"-c", script}}; }

// Sets an environment variable of the tests for the scope, then restores it.
class Setting {
public:
    Setting(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Setting() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Whether the process is gone, or a zombie that has only to be reaped.
bool ended(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string field;
    for (int i = 0; i < 3 && stat >> field; ++i) {
    }
    return !stat || field == "Z";
}

TEST(HarnessTimeLimit, KillsTheWholeProcessGroup) {
    harness::Invocation call = shell("sleep 1000 & echo $!; wait");
    call.timeLimit = 1s;
    const harness::Outcome outcome = harness::run(call);
    ASSERT_TRUE(outcome.timedOut);
    const std::string sleeper = outcome.out.substr(0, outcome.out.find('\n'));
    ASSERT_FALSE(sleeper.empty());
    // The killed sleep may take a moment to be reaped by whoever inherits it.
    for (int tries = 0; tries < 100 && !ended(sleeper); ++tries) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(ended(sleeper)) << "process " << sleeper << " outlived its group";
}

TEST(HarnessTimeLimit, HoldsWhileUnreadInputFillsThePipe) {
    harness::Invocation call = shell("sleep 1000");
    call.input = std::string(4 << 20, 'x');
    call.inputStaysOpen = true;
    call.timeLimit = 1s;
    EXPECT_TRUE(harness::run(call).timedOut);
}

TEST(HarnessInput, MoreThanThePipeHoldsArrivesWhole) {
    std::string input;
    for (int i = 0; input.size() < (4 << 20); ++i) input += std::to_string(i) + ' ';
    harness::Invocation call = shell("exec head -c " + std::to_string(input.size()));
    call.input = input;
    call.inputStaysOpen = true;
    const harness::Outcome outcome = harness::run(call);
    EXPECT_EQ(outcome.out, input);
    EXPECT_EQ(outcome.status, 0);
}

// Where one byte goes in each mode. Killed by SIGPIPE on the closed pipe: it
// has no reader, and the program gets SIGPIPE's default action although the
// harness ignores it.
TEST(HarnessOutput, EachModeAsAWriterMeetsIt) {
    const auto writeByte = [](harness::Output output) {
        harness::Invocation call = shell("exec dd if=/dev/zero bs=1 count=1 status=none");
        call.output = output;
        return harness::run(call);
    };
    const auto mentions = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    const harness::Outcome file = writeByte(harness::Output::file);
    EXPECT_EQ(file.out, std::string(1, '\0'));
    EXPECT_EQ(file.status, 0);
    EXPECT_TRUE(mentions(writeByte(harness::Output::full).err, "No space left on device"));
    EXPECT_TRUE(mentions(writeByte(harness::Output::closed).err, "Bad file descriptor"));
    const harness::Outcome pipe = writeByte(harness::Output::closedPipe);
    EXPECT_EQ(pipe.status, 128 + SIGPIPE);
    EXPECT_EQ(pipe.out, "");
}

// On a reset connection the first write meets the reset; the one after it
// finds the connection closed, and SIGPIPE ends its writer.
TEST(HarnessOutput, ResetConnectionFailsOneWriteThenCloses) {
    const std::string writeByte = "dd if=/dev/zero bs=1 count=1 status=none";
    const harness::Outcome outcome =
        harness::run({.program = "/bin/sh",
                      .args = {"-c", writeByte + "; " + writeByte + "; echo $? >&2"},
                      .output = harness::Output::resetConnection});
    EXPECT_EQ(outcome.err, "dd: error writing 'standard output': Connection reset by peer\n" +
                               std::to_string(128 + SIGPIPE) + "\n");
    EXPECT_EQ(outcome.status, 0);
}

TEST(HarnessOutput, JoinedErrorKeepsTheOrderOfWrites) {
    harness::Invocation call = shell("echo one; echo two >&2; echo three");
    call.errorJoinsOutput = true;
    EXPECT_EQ(harness::run(call).out, "one\ntwo\nthree\n");
}

// A run that ends as the loader ends one that it cannot start, here with the
// bare message that it prints when it runs out of memory, is the loader's,
// whatever it prints; the program's own failures are not.
TEST(HarnessLoader, KnowsItsRunsByTheirStatus) {
    const harness::Outcome loaders = harness::run(shell("echo 'out of memory' >&2; exit 127"));
    EXPECT_EQ(loaders.err, "out of memory\n");
    EXPECT_TRUE(harness::endedByLoader(loaders));
    EXPECT_FALSE(harness::endedByLoader(harness::run(shell("echo 'program: out of memory' >&2; exit 1"))));
    EXPECT_FALSE(harness::endedByLoader(harness::run(shell("kill -ABRT $$"))));
}

// The tests' locale does not reach the program; a locale the call sets does.
TEST(HarnessEnvironment, LeavesOutTheTestsLocale) {
    const Setting lang("LANG", "de_DE.UTF-8"), language("LANGUAGE", "de"), messages("LC_MESSAGES", "de_DE.UTF-8");
    const Setting other("HARNESS_SETTING", "kept");
    harness::Invocation call{"/usr/bin/env"};
    call.env = {"LC_ALL=C.UTF-8"};
    const std::string out = harness::run(call).out;
    for (const std::string entry : {"LANG=", "LANGUAGE=", "LC_MESSAGES="})
        EXPECT_EQ(out.find("\n" + entry), std::string::npos) << entry << " in\n" << out;
    EXPECT_NE(out.find("LC_ALL=C.UTF-8\n"), std::string::npos) << out;
    EXPECT_NE(out.find("HARNESS_SETTING=kept\n"), std::string::npos) << out;
}

TEST(HarnessEnvironment, NotInheritedHoldsOnlyTheCallsSettings) {
    const Setting other("HARNESS_SETTING", "kept");
    harness::Invocation call{"/usr/bin/env"};
    call.env = {"ONLY=this"};
    call.inheritsEnvironment = false;
    EXPECT_EQ(harness::run(call).out, "ONLY=this\n");
}

// localedef gets the path of the locale it makes as one word.
TEST(HarnessLocale, IsMadeInATemporaryDirectoryWithABlank) {
    const fs::path blank = fs::temp_directory_path() / ("harness locale " + std::to_string(getpid()));
    fs::create_directory(blank);
    {
        const Setting tmpdir("TMPDIR", blank.string());
        const harness::MadeLocale locale("en_US", "UTF-8");
        EXPECT_TRUE(locale.made()) << locale.problem();
        EXPECT_TRUE(locale.dir().string().starts_with(blank.string())) << locale.dir();
    }
    fs::remove_all(blank);
}

TEST(HarnessLimits, AreSetForTheProgram) {
    harness::Invocation call = shell("ulimit -v; ulimit -s");
    call.addressSpaceLimit = rlim_t{1} << 30;
    call.stackLimit = rlim_t{1} << 20;
    call.inheritsEnvironment = false;  // the stack would have to hold it
    EXPECT_EQ(harness::run(call).out, "1048576\n1024\n");
}

TEST(HarnessSignals, ProgramStartsWithNoneBlocked) {
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    sigprocmask(SIG_BLOCK, &blocked, &previous);
    const harness::Outcome outcome = harness::run({"/bin/grep", {"SigBlk", "/proc/self/status"}});
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    EXPECT_EQ(outcome.out, "SigBlk:\t0000000000000000\n");
}

// A directory that only the superuser, its owner, can enter, holding a copy
// of the shell that only its owner may run; removed at scope end.
class HiddenShell {
public:
    HiddenShell() : dir_(fs::temp_directory_path() / ("harness-" + std::to_string(getpid()))) {
        fs::create_directory(dir_);
        fs::permissions(dir_, fs::perms::owner_all);
        fs::copy_file("/bin/sh", path());
        fs::permissions(path(), fs::perms::owner_all);
    }
    ~HiddenShell() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    HiddenShell(const HiddenShell&) = delete;
    HiddenShell& operator=(const HiddenShell&) = delete;
    const fs::path& dir() const { return dir_; }
    fs::path path() const { return dir_ / "sh"; }

private:
    fs::path dir_;
};

// The outcome of the call run as nobody, or why the user cannot be changed.
std::variant<harness::Outcome, std::string> runAsNobody(harness::Invocation call) {
    call.unprivileged = true;
    try {
        return harness::run(call);
    } catch (const harness::CannotChangeUser& e) {
        return std::string(e.what());
    }
}

// A program in a directory only the superuser can enter, as a build tree
// under /root is, run by a superuser with a supplementary group.
TEST(HarnessUnprivileged, RunsAsNobodyWithoutOtherGroups) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser changes its user";
    std::vector<gid_t> groups(static_cast<std::size_t>(getgroups(0, nullptr)));
    getgroups(static_cast<int>(groups.size()), groups.data());
    const gid_t extra = 4;
    if (setgroups(1, &extra) != 0) GTEST_SKIP() << "cannot set supplementary groups";

    const HiddenShell shell;
    const auto result = runAsNobody({shell.path().string(), {"-c", "id -u; id -G; echo $0"}});
    setgroups(groups.size(), groups.data());

    if (const auto* cannotChangeUser = std::get_if<std::string>(&result)) GTEST_SKIP() << *cannotChangeUser;
    const std::string& out = std::get<harness::Outcome>(result).out;
    EXPECT_TRUE(out.starts_with("65534\n65534\n/")) << out;
    EXPECT_TRUE(out.ends_with("/sh\n")) << out;
}

// The working directory lies in a temporary directory that nobody cannot
// enter, and the build tree was made under a umask that lets only its owner
// run what it built.
TEST(HarnessUnprivileged, RunsWhereNobodyCannotReach) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser changes its user";
    const HiddenShell shell;
    const Setting tmpdir("TMPDIR", shell.dir().string());
    const auto result = runAsNobody({shell.path().string(), {"-c", "id -u; cat file"}, {}, {{"file", "read\n"}}});

    if (const auto* cannotChangeUser = std::get_if<std::string>(&result)) GTEST_SKIP() << *cannotChangeUser;
    const harness::Outcome& outcome = std::get<harness::Outcome>(result);
    EXPECT_EQ(outcome.out, "65534\nread\n");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
}

}  // namespace
