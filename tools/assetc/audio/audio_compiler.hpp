#pragma once

#include <filesystem>

#include "assetc/audio/source_line.hpp"

namespace assetc::audio {

Source readSource(const std::filesystem::path& path);

/// Renders each effect of the .sfx files in `sources` to <name>.wav in `output`, if it has changed.
void compileSounds(const std::filesystem::path& sources, const std::filesystem::path& output);

/// Renders each <name>.score in `sources`, played by house.band, to <name>.ogg in `output`, if it has changed.
void compileMusic(const std::filesystem::path& sources, const std::filesystem::path& output);

}  // namespace assetc::audio
