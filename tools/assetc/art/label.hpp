#pragma once

#include <string>

#include "assetc/art/picture.hpp"

namespace assetc::art {

/// Writes in a small plain font, for the pictures that only developers look at.
void writeLabel(Picture& picture, Pixel topLeft, std::string text, Colour ink);
int labelWidthOf(std::string text);

}  // namespace assetc::art
