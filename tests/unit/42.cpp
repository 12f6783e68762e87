#define main program_main
#include "fixed/42.cpp"
#undef main

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(IsTriangular, TriangleNumbersOnly) {
    for (int m = 0; m <= 1000; ++m) EXPECT_TRUE(isTriangular(m * (m + 1) / 2)) << m;
    for (const int t : {2, 4, 5, 7, 9, 54, 56, 500499, 500501}) EXPECT_FALSE(isTriangular(t)) << t;
}

// Runs the program in a fresh directory prepared by each test; what it wrote
// and its exit status are kept.
class WordFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "words-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    void run() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        status_ = program_main();
        out_ = testing::internal::GetCapturedStdout();
        err_ = testing::internal::GetCapturedStderr();
    }
    int status_ = -1;
    std::string out_, err_;

private:
    fs::path dir_, previous_;
};

TEST_F(WordFile, DirectoryOfThatNameIsAReadError) {
    fs::create_directory("p042_words.txt");
    run();
    EXPECT_EQ(status_, 1);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "42: cannot read p042_words.txt: Is a directory\n");
}

TEST_F(WordFile, OpenFailureGivesTheSystemReason) {
    fs::create_symlink("p042_words.txt", "p042_words.txt");
    run();
    EXPECT_EQ(status_, 1);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "42: cannot read p042_words.txt: Too many levels of symbolic links\n");
}

TEST_F(WordFile, UnreadableFile) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    std::ofstream("p042_words.txt") << "\"A\"";
    fs::permissions("p042_words.txt", fs::perms::none);
    run();
    EXPECT_EQ(status_, 1);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_, "42: cannot read p042_words.txt: Permission denied\n");
}

TEST_F(WordFile, ReadableFileIsCounted) {
    std::ofstream("p042_words.txt") << "\"SKY\",\"B\"";
    run();
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(out_, "\"SKY\": 55\n1\n");
    EXPECT_EQ(err_, "");
}

}  // namespace
