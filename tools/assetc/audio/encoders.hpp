#pragma once

#include <string>

#include "assetc/audio/samples.hpp"

namespace assetc::audio {

/// The bytes of a 16-bit WAV file.
std::string encodeWav(const Samples& sound);

/// The bytes of an Ogg Vorbis file that decodes to exactly as many samples.
std::string encodeOgg(const Samples& sound);

}  // namespace assetc::audio
