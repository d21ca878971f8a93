#pragma once

#include <filesystem>

namespace assetc::art {

/// Writes the part `icon.application` of the art sources as whiskerdash.png, for the window and the desktop's menu.
void compileIcon(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace assetc::art
