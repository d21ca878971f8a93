#pragma once

#include <string>

#include "assetc/art/picture.hpp"

namespace assetc::art {

/// The picture's box, as the bytes of a PNG file.
std::string encodePng(const Picture& picture);

}  // namespace assetc::art
