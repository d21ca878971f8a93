#pragma once

#include <filesystem>

#include "assetc/audio/source_line.hpp"

namespace assetc::audio {

struct Folders {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path hashes;  ///< Remembers what each output was made from.
};

Source readSource(const std::filesystem::path& path);

/// Renders each effect of the .sfx files in `sources` to <name>.wav in `output`, if it has changed.
void compileSounds(const Folders& folders);

/// Renders each <name>.score in `sources`, played by house.band, to <name>.ogg in `output`, if it has changed.
void compileMusic(const Folders& folders);

}  // namespace assetc::audio
