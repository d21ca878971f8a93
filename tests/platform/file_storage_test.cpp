#include "platform/file_storage.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class FileStorageTest : public testing::Test {
protected:
    std::string contentsOf(const std::string& name) const {
        std::string text;
        std::getline(std::ifstream(folder.path / name), text, '\0');
        return text;
    }

    ScratchFolder folder;
    FileStorage storage{folder.path};
};

TEST_F(FileStorageTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
    const std::array records{std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(storage.write("save", records[0]));

    std::mt19937 luck;
    std::set<std::size_t> sizesSeen;
    int tornDrafts = 0;  // kills that landed in the middle of writing
    constexpr int Kills = 100;
    // A slow disk is given longer and longer, until some save has gone through and some has been cut short.
    for (int kill = 0; kill < Kills || ((sizesSeen.size() < 2 || tornDrafts == 0) && kill < 10 * Kills); ++kill) {
        const std::string& other = records[storage.read("save") == records[0] ? 1 : 0];
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        while (saver == 0) storage.write("save", other);

        std::this_thread::sleep_for(std::chrono::microseconds(luck() % (2000 + 100 * kill)));
        ::kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        std::error_code none;
        const auto draftSize = fs::file_size(folder.path / "save.json.new", none);
        tornDrafts += !none && draftSize > 0 && draftSize < other.size();

        const std::string found = storage.read("save").value_or("");
        ASSERT_TRUE(found == records[0] || found == records[1]) << found.size() << " bytes after kill " << kill;
        sizesSeen.insert(found.size());
    }
    EXPECT_EQ(sizesSeen.size(), 2U);
    EXPECT_GT(tornDrafts, 0);
}

TEST_F(FileStorageTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    ASSERT_TRUE(storage.write("save", "old"));
    fs::create_symlink("/dev/full", folder.path / "save.json.new");

    CaptureStderr();
    EXPECT_FALSE(storage.write("save", "new"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("No space left"));
    EXPECT_EQ(storage.read("save"), "old");
}

TEST_F(FileStorageTest, EveryDamagedFileIsKept) {
    for (const char* text : {"first", "second"}) {
        storage.write("save", text);
        CaptureStderr();
        storage.setAside("save", "garbled");
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*garbled[^\n]*\n"));
        EXPECT_EQ(storage.read("save"), std::nullopt);
    }
    EXPECT_EQ(contentsOf("save.json.damaged-1"), "first");
    EXPECT_EQ(contentsOf("save.json.damaged-2"), "second");
}

TEST_F(FileStorageTest, WhatCannotBeReadIsNotTakenForNothing) {
    fs::create_directory(folder.path / "save.json");
    CaptureStderr();
    EXPECT_EQ(storage.read("save"), std::nullopt);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("save.json.damaged-1"));
    EXPECT_TRUE(storage.write("save", "new"));
}

TEST_F(FileStorageTest, ADamagedFileThatCannotBeMovedIsNotReplaced) {
    const std::string name(245, 'x');  // too long to take another ending
    ASSERT_TRUE(storage.write(name, "damaged"));
    CaptureStderr();
    storage.setAside(name, "garbled");
    EXPECT_FALSE(storage.write(name, "new"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("stays where it is"));
    EXPECT_EQ(storage.read(name), "damaged");
}

}  // namespace
