#include "platform/file_storage.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/report.hpp"

namespace fs = std::filesystem;

namespace {

template <typename Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open file or folder. Every failure is thrown as a `std::system_error`.
class File {
public:
    File(const fs::path& path, int flags) : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0644))) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(descriptor); }

    std::string readAll() const {
        std::string text;
        std::array<char, 4096> block{};
        while (const auto count = checked(::read(descriptor, block.data(), block.size()))) {
            text.append(block.data(), count);
        }
        return text;
    }

    void writeAll(std::string_view text) const {
        while (!text.empty()) text.remove_prefix(checked(::write(descriptor, text.data(), text.size())));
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
    try {
        return File(fileOf(store), O_RDONLY).readAll();
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) setAside(store, error.code().message());
        return std::nullopt;
    }
}

bool FileStorage::write(std::string_view store, std::string_view text) {
    const fs::path file = fileOf(store);
    if (untouchable.contains(file)) {
        report("not saving over the damaged " + file.string());
        return false;
    }
    try {
        const File directory(folder, O_RDONLY | O_DIRECTORY);
        directory.lock();  // Two running games would share the draft.

        const fs::path draftName = file.string() + ".new";
        const File draft(draftName, O_WRONLY | O_CREAT | O_TRUNC);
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

fs::path FileStorage::fileOf(std::string_view store) const {
    return folder / (std::string(store) + ".json");
}
