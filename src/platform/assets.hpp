#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// A compiled asset under its path, such as "strings/en.xml".
struct Asset {
    std::string_view path;
    std::string_view bytes;
};

/// A read-only set of files in memory.
class Assets {
public:
    constexpr explicit Assets(std::span<const Asset> files) : files(files) {}

    std::optional<std::string_view> find(std::string_view path) const;
    /// For a file that the game cannot do without: throws `std::runtime_error` when it is missing.
    std::string_view get(std::string_view path) const;
    /// The files whose path begins with the prefix.
    std::vector<Asset> startingWith(std::string_view prefix) const;

private:
    std::span<const Asset> files;
};

/// The files that the build put into the executable, in the order of their paths.
const Assets& embeddedAssets();
