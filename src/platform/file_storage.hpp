#pragma once

#include <filesystem>
#include <set>

#include "platform/storage.hpp"

/// Keeps each store as a JSON file in one folder, and never leaves one half written.
class FileStorage : public Storage {
public:
    /// Far more than any store holds. A larger file is damage, and is set aside without being read.
    static constexpr std::size_t MaxStoreSize = 1 << 20;

    explicit FileStorage(std::filesystem::path folder);

    std::optional<std::string> read(std::string_view store) override;
    bool write(std::string_view store, std::string_view text) override;
    void setAside(std::string_view store, std::string_view reason) override;
    std::string nameOf(std::string_view store) const override { return fileOf(store).string(); }

private:
    std::filesystem::path fileOf(std::string_view store) const;

    std::filesystem::path folder;
    /// Damaged files that could not be moved away, and files that could not be read. They may still be worth
    /// something, so they are not replaced.
    std::set<std::filesystem::path> untouchable;
};

/// Where a desktop keeps a program's own files: `$XDG_DATA_HOME/name` if that is an absolute path, or else
/// `.local/share/name` in the home folder, which is `$HOME` if that is absolute and otherwise the one that the password
/// database gives the user. Empty without any home.
std::filesystem::path dataFolder(std::string_view name);
