/*
 * Runs localedef through the shell and keeps each result, made or not, until the process exits. A
 * localedef failure is not thrown but left for made() and problem() to tell.
 */
#include "locale.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace harness {

namespace fs = std::filesystem;

namespace {

// The text as one word of a shell command, whatever characters it holds.
std::string quoted(const std::string& text) {
    std::string word = "'";
    // A single quote cannot stand inside single quotes, so it closes the word, adds an escaped
    // quote and reopens: it's becomes 'it'\''s'.
    for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return word + "'";
}

}  // namespace

MadeLocale::MadeLocale(const std::string& source, const std::string& charmap) : name_(source + "." + charmap) {
    std::string pattern = (fs::temp_directory_path() / "locale-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir_ = pattern;
    command_ = "timeout 300 localedef -c -i " + source + " -f " + charmap + " " + quoted((dir_ / name_).string());
    const int status = std::system(command_.c_str());
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

MadeLocale::~MadeLocale() {
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

// Goes by the file, not the exit status, since localedef -c can write a locale and still exit
// nonzero after warnings.
bool MadeLocale::made() const { return !dir_.empty() && fs::exists(dir_ / name_ / "LC_CTYPE"); }

std::string MadeLocale::problem() const {
    return "no locale from \"" + command_ + "\" (exit status " + std::to_string(exitStatus_) +
           "; localedef and its locale sources come with the Debian packages libc-bin and locales)";
}

const MadeLocale& madeLocale(const std::string& name) {
    static std::map<std::string, std::unique_ptr<MadeLocale>> made;
    // A new name gets a null pointer here; a failed attempt leaves a non-null one, so it is not
    // repeated.
    std::unique_ptr<MadeLocale>& locale = made[name];
    if (!locale) {
        const std::size_t dot = name.find('.');
        locale = std::make_unique<MadeLocale>(name.substr(0, dot), name.substr(dot + 1));
    }
    return *locale;
}

}  // namespace harness
