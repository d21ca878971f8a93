#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assetc/art/picture.hpp"

namespace assetc::art {

/// One sheet of frames, and the XML that says where each lies.
struct PackedAtlas {
    Picture sheet;
    std::string description;
};

/// Trims the frames and packs them, equal ones only once, each with its edge repeated in a pixel of padding.
PackedAtlas packAtlas(const std::map<std::string, const Picture*>& frames);

/// Compiles the art sources below `source` into a PNG and an XML file for each atlas.
void compileAtlases(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace assetc::art
