/*
 * Tests FileStorage against a real folder, through kills, failed writes, links, damaged files and
 * a lack of descriptors, and then the choice of the data folder. Each storage test has its own
 * scratch folder and looks at the files directly as well as through read and write. The file names
 * tie the tests together: the record "save" lies in save.json, its draft in save.json.new, and
 * files put aside end in .damaged-1, .damaged-2 and so on. Messages go to stderr, so capturing has
 * to begin before the call that writes them.
 */
#include "platform/file_storage.hpp"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class FileStorageTest : public testing::Test {
protected:
    // With '\0' as the delimiter, getline takes the whole file, line breaks included, up to a
    // first null byte. A file that cannot be opened gives an empty string.
    std::string contentsOf(const std::string& name) const {
        std::string text;
        std::getline(std::ifstream(folder.path / name), text, '\0');
        return text;
    }

    // Must stay above storage, whose initializer reads this path: members are set up in the order
    // of their declaration.
    ScratchFolder folder;
    FileStorage storage{folder.path};
};

TEST_F(FileStorageTest, AProcessKilledWhileSavingLeavesAWholeRecord) {
    // The lengths differ, so a size alone tells which record was found, and both are long enough
    // for a kill to land in the middle of writing.
    const std::array records{std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_TRUE(storage.write("save", records[0]));

    std::mt19937 luck;
    std::set<std::size_t> sizesSeen;
    int tornDrafts = 0;  // kills that landed in the middle of writing
    constexpr int Kills = 100;
    // A slow disk is given longer and longer, until some save has gone through and some has been cut short.
    for (int kill = 0; kill < Kills || ((sizesSeen.size() < 2 || tornDrafts == 0) && kill < 10 * Kills); ++kill) {
        // The record that is not in the file at present, so that a save that went through shows as
        // a change.
        const std::string& other = records[storage.read("save") == records[0] ? 1 : 0];
        // The child sees 0 here and saves in a loop without end, so it never runs on into the rest
        // of the test; only the kill stops it.
        const pid_t saver = fork();
        ASSERT_NE(saver, -1);
        while (saver == 0) storage.write("save", other);

        // The longest wait grows with each kill: just under 2000 µs at first, just under 7000 µs
        // at kill 50.
        std::this_thread::sleep_for(std::chrono::microseconds(luck() % (2000 + 100 * kill)));
        ::kill(saver, SIGKILL);
        // Once this returns the child is gone and can no longer write while the files are
        // examined.
        waitpid(saver, nullptr, 0);
        std::error_code none;
        const auto draftSize = fs::file_size(folder.path / "save.json.new", none);
        // A draft is torn if it holds some of the bytes but not all, such as 65,536 of 200,000. A
        // missing draft sets the error code instead of throwing, and is not counted.
        tornDrafts += !none && draftSize > 0 && draftSize < other.size();

        const std::string found = storage.read("save").value_or("");
        ASSERT_TRUE(found == records[0] || found == records[1]) << found.size() << " bytes after kill " << kill;
        sizesSeen.insert(found.size());
    }
    EXPECT_EQ(sizesSeen.size(), 2U);
    EXPECT_GT(tornDrafts, 0);
}

TEST_F(FileStorageTest, AFailedSaveKeepsTheOldFileAndNamesItNotItsDraft) {
    ASSERT_TRUE(storage.write("save", "old"));
    // A folder under the draft's name cannot be opened for writing, not even by root, whom mere
    // permissions would not stop.
    fs::create_directory(folder.path / "save.json.new");

    CaptureStderr();
    EXPECT_FALSE(storage.write("save", "new"));
    const std::string said = GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("save.json: Is a directory"));
    EXPECT_THAT(said, testing::Not(HasSubstr(".new")));
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_EQ(storage.nameOf("save"), (folder.path / "save.json").string());
}

TEST_F(FileStorageTest, ALinkInThePlaceOfTheDraftIsRemovedAndWhatItPointsAtIsLeftAlone) {
    std::ofstream(folder.path / "other") << "someone else's";
    fs::create_symlink(folder.path / "other", folder.path / "save.json.new");

    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_EQ(contentsOf("other"), "someone else's");
    EXPECT_EQ(storage.read("save"), "new");
    EXPECT_FALSE(fs::is_symlink(folder.path / "save.json"));
    // symlink_status looks at the link itself; a plain exists would follow it and overlook one
    // that points nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path / "save.json.new")));
}

TEST_F(FileStorageTest, EveryDamagedFileIsKept) {
    for (const char* text : {"first", "second"}) {
        storage.write("save", text);
        CaptureStderr();
        storage.setAside("save", "garbled");
        // The pattern has to match the whole output, so exactly one line is written.
        EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*garbled[^\n]*\n"));
        EXPECT_EQ(storage.read("save"), std::nullopt);
    }
    EXPECT_EQ(contentsOf("save.json.damaged-1"), "first");
    EXPECT_EQ(contentsOf("save.json.damaged-2"), "second");
}

TEST_F(FileStorageTest, WhatIsNotASaveOfAPlausibleSizeIsKeptAsideUnread) {
    const fs::path file = folder.path / "save.json";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"not a regular file", [&] { fs::create_directory(file); }},
        {"not a regular file", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},  // would wait for a writer
        {"not a regular file", [&] { fs::create_symlink("/dev/zero", file); }},     // would never end
        {"larger than", [&] { std::ofstream(file) << std::string(FileStorage::MaxStoreSize + 1, '['); }},
    };
    for (const auto& [reason, make] : cases) {
        // An empty folder for each case makes the file put aside .damaged-1 every time.
        fs::remove_all(folder.path);
        fs::create_directory(folder.path);
        make();
        CaptureStderr();
        EXPECT_EQ(storage.read("save"), std::nullopt);
        EXPECT_THAT(GetCapturedStderr(), AllOf(HasSubstr(reason), HasSubstr("save.json.damaged-1")));
        EXPECT_TRUE(storage.write("save", "new"));
        EXPECT_EQ(storage.read("save"), "new");
    }

    // Exactly the limit is still accepted, while the last case above had one byte more.
    const std::string largest(FileStorage::MaxStoreSize, 'a');
    ASSERT_TRUE(storage.write("save", largest));
    EXPECT_EQ(storage.read("save"), largest);
}

TEST_F(FileStorageTest, AFileThatTheMachineFailsToReadIsNeitherKeptAsideNorSavedOver) {
    ASSERT_TRUE(storage.write("save", "good"));

    // The undefined-behaviour sanitizer needs a pipe to check an object's type the first time it meets it.
    const std::system_error checkedBefore(EIO, std::generic_category());
    EXPECT_NE(checkedBefore.code(), std::errc::no_such_file_or_directory);
    // Capturing opens a file of its own, so it has to start before the limit is lowered.
    CaptureStderr();
    // With every descriptor that the process may have in use, the file cannot be opened.
    rlimit limits{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limits), 0);
    // dup takes the lowest free number. If 0 to 3 are in use it returns 4, and a limit of 4 then
    // allows only the numbers already taken.
    const int lowestFree = dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit lowered = limits;
    // Only the soft limit is lowered, so it can be raised again without special rights.
    lowered.rlim_cur = lowestFree;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    const std::optional<std::string> found = storage.read("save");
    // Restored at once, because fetching the captured text needs a descriptor too.
    setrlimit(RLIMIT_NOFILE, &limits);

    EXPECT_EQ(found, std::nullopt);
    EXPECT_FALSE(storage.write("save", "new game"));
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*save.json \\(Too many open files\\)[^\n]*\n"));
    EXPECT_FALSE(fs::exists(folder.path / "save.json.damaged-1"));
    // A new FileStorage knows nothing of the failed read that made the first one refuse to write,
    // and finds the old contents intact.
    EXPECT_EQ(FileStorage(folder.path).read("save"), "good");
}

TEST_F(FileStorageTest, ADamagedFileThatCannotBeMovedIsNotReplaced) {
    // Common file systems allow 255 bytes in a name. With .json this one has 250, and the draft's
    // .new makes 254, which fits, but .damaged-1 would make 260.
    const std::string name(245, 'x');  // too long to take another ending
    ASSERT_TRUE(storage.write(name, "damaged"));
    CaptureStderr();
    storage.setAside(name, "garbled");
    EXPECT_FALSE(storage.write(name, "new"));
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("stays where it is"));
    EXPECT_EQ(storage.read(name), "damaged");
}

TEST(DataFolderTest, FollowsTheRulesOfTheDesktop) {
    // Copies the value, since a later setenv or unsetenv may invalidate the pointer that getenv
    // returned.
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional(value) : std::nullopt;
    };
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    // The environment belongs to the whole process, so both values are kept here and put back at
    // the end for the tests that follow.
    const std::optional<std::string> formerDataHome = variable("XDG_DATA_HOME"), formerHome = variable("HOME");
    const fs::path fromPasswords = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/game";

    struct Case {
        std::optional<std::string> dataHome, home;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset and gives way to HOME; an empty or
    // relative HOME gives way in turn to the password database.
    const Case cases[] = {
        {"/data", "/home/cat", "/data/game"},
        {"", "/home/cat", "/home/cat/.local/share/game"},
        {"data", "/home/cat", "/home/cat/.local/share/game"},
        {std::nullopt, "/home/cat", "/home/cat/.local/share/game"},
        {std::nullopt, std::nullopt, fromPasswords},
        {std::nullopt, "", fromPasswords},
        {"", "cat", fromPasswords},
    };
    for (const Case& row : cases) {
        set("XDG_DATA_HOME", row.dataHome);
        set("HOME", row.home);
        EXPECT_EQ(dataFolder("game"), row.expected)
            << row.dataHome.value_or("(unset)") << ", " << row.home.value_or("(unset)");
    }
    set("XDG_DATA_HOME", formerDataHome);
    set("HOME", formerHome);
}

}  // namespace
