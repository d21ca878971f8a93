#include "platform/file_storage.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include "platform/report.hpp"

namespace fs = std::filesystem;

namespace {

template <typename Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// Runs a call again for as long as a signal cuts it short.
template <typename Call>
auto uninterrupted(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return checked(result);
    }
}

std::string tooLarge(std::size_t limit) {
    return "it is larger than " + std::to_string(limit) + " bytes";
}

/// An open file or folder. Every failure is thrown as a `std::system_error`.
class File {
public:
    File(const fs::path& path, int flags) : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor); }

    /// Why the file cannot be a store: what is not a regular file, or is larger than `limit`. None if it can.
    std::optional<std::string> unlikeAStore(std::size_t limit) const {
        struct stat status {};
        checked(::fstat(descriptor, &status));
        if (!S_ISREG(status.st_mode)) return "it is not a regular file";
        if (static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge(limit);
        return std::nullopt;
    }

    /// None once there is more than `limit`.
    std::optional<std::string> readAll(std::size_t limit) const {
        std::string text;
        std::array<char, 4096> block{};
        while (const auto count = uninterrupted([&] { return ::read(descriptor, block.data(), block.size()); })) {
            text.append(block.data(), count);
            if (text.size() > limit) return std::nullopt;
        }
        return text;
    }

    void writeAll(std::string_view text) const {
        while (!text.empty()) {
            text.remove_prefix(uninterrupted([&] { return ::write(descriptor, text.data(), text.size()); }));
        }
    }

    void sync() const { checked(::fsync(descriptor)); }

    /// Held until the file is closed. A file system without locks goes without.
    void lock() const { ::flock(descriptor, LOCK_EX); }

private:
    int descriptor;
};

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        std::error_code unknown;
        if (!fs::exists(name, unknown)) return name;
    }
}

}  // namespace

FileStorage::FileStorage(fs::path folder) : folder(std::move(folder)) {}

std::optional<std::string> FileStorage::read(std::string_view store) {
    const fs::path file = fileOf(store);
    try {
        // Without waiting for a writer, should a pipe stand in its place.
        const File opened(file, O_RDONLY | O_NONBLOCK);
        std::optional<std::string> damage = opened.unlikeAStore(MaxStoreSize);
        std::optional<std::string> text;
        if (!damage) text = opened.readAll(MaxStoreSize);
        if (!damage && !text) damage = tooLarge(MaxStoreSize);
        if (damage) setAside(store, *damage);
        return text;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        // The machine failed, not the file: it may well read again next time, so nothing may replace it.
        untouchable.insert(file);
        report("cannot read " + file.string() + " (" + error.code().message() +
               "); play starts afresh, and nothing is saved over it");
        return std::nullopt;
    }
}

bool FileStorage::write(std::string_view store, std::string_view text) {
    const fs::path file = fileOf(store);
    if (untouchable.contains(file)) return false;  // said when it was found
    try {
        const File directory(folder, O_RDONLY | O_DIRECTORY);
        directory.lock();  // Two running games would share the draft.

        // A draft is always made anew: one that was left behind may be a link to some other file.
        const fs::path draftName = file.string() + ".new";
        if (::unlink(draftName.c_str()) != 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category());
        const File draft(draftName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        draft.writeAll(text);
        draft.sync();
        fs::rename(draftName, file);
        directory.sync();
        return true;
    } catch (const std::system_error& error) {
        report("could not save " + file.string() + ": " + error.code().message());
        return false;
    }
}

void FileStorage::setAside(std::string_view store, std::string_view reason) {
    const fs::path file = fileOf(store);
    const fs::path aside = unusedNameBeside(file);
    std::error_code failure;
    fs::rename(file, aside, failure);
    if (failure) untouchable.insert(file);

    const std::string outcome = failure ? "it stays where it is" : "it is kept as " + aside.filename().string();
    report("cannot use " + file.string() + " (" + std::string(reason) + "); " + outcome + ", and play starts afresh");
}

fs::path dataFolder(std::string_view name) {
    const auto absolute = [](const char* path) { return path && fs::path(path).is_absolute(); };
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); absolute(dataHome)) return fs::path(dataHome) / name;

    fs::path home;
    if (const char* fromEnvironment = std::getenv("HOME"); absolute(fromEnvironment)) {
        home = fromEnvironment;
    } else {
        std::array<char, 16384> buffer{};
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && absolute(found->pw_dir))
            home = found->pw_dir;
    }
    return home.empty() ? home : home / ".local" / "share" / name;
}

fs::path FileStorage::fileOf(std::string_view store) const {
    return folder / (std::string(store) + ".json");
}
