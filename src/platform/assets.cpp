/*
 * Looks files up by scanning the span for an exact path, and hands out views of the bytes rather
 * than copies of them.
 */
#include "platform/assets.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

std::optional<std::string_view> Assets::find(std::string_view path) const {
    const auto file = std::ranges::find(files, path, &Asset::path);
    if (file == files.end()) return std::nullopt;
    return file->bytes;
}

std::string_view Assets::get(std::string_view path) const {
    // The optional is tested, not the view, so an empty file still counts as found.
    if (const auto bytes = find(path)) return *bytes;
    throw std::runtime_error("missing asset " + std::string(path));
}

std::vector<Asset> Assets::startingWith(std::string_view prefix) const {
    std::vector<Asset> found;
    std::ranges::copy_if(files, std::back_inserter(found),
                         [prefix](const Asset& file) { return file.path.starts_with(prefix); });
    return found;
}
