#pragma once

#include <filesystem>
#include <set>

#include "platform/storage.hpp"

/// Keeps each store as a JSON file in one folder, and never leaves one half written.
class FileStorage : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder);

    std::optional<std::string> read(std::string_view store) override;
    bool write(std::string_view store, std::string_view text) override;
    void setAside(std::string_view store, std::string_view reason) override;

private:
    std::filesystem::path fileOf(std::string_view store) const;

    std::filesystem::path folder;
    /// Damaged files that could not be moved away. They may still be worth something, so they are not replaced.
    std::set<std::filesystem::path> untouchable;
};
