// Locales that the tests make with localedef, so that no system locale needs
// to be installed or changed.
#pragma once

#include <filesystem>
#include <string>

namespace harness {

// A locale made once for this test process, in a temporary directory that is
// removed at exit: its name is "<source>.<charmap>", as "zh_HK.BIG5-HKSCS",
// made from the locale source and the character map of those names. A
// program finds it with LOCPATH set to dir().
class MadeLocale {
public:
    MadeLocale(const std::string& source, const std::string& charmap);
    ~MadeLocale();
    MadeLocale(const MadeLocale&) = delete;
    MadeLocale& operator=(const MadeLocale&) = delete;

    bool made() const;
    // Why it was not made, for a failing test.
    std::string problem() const;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::string name_;
    std::filesystem::path dir_;
    std::string command_ = "localedef";
    int exitStatus_ = -1;
};

// The locale of that name ("<source>.<charmap>"), made on first use.
const MadeLocale& madeLocale(const std::string& name);

}  // namespace harness
