#pragma once

#include <filesystem>

namespace assetc::art {

/// Writes the part `icon.application` of the art sources as whiskerdash.png, for the desktop's menu, and `icon.window`
/// as window.png, small enough for a window's own icon.
void compileIcon(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace assetc::art
