#pragma once

#include <optional>
#include <string_view>

/// How the samples of an uncompressed sound are laid out.
struct WaveFormat {
    int channels = 1;
    int samplesPerSecond = 44100;
    int bitsPerSample = 16;

    /// The bytes of one sample on every channel.
    int blockSize() const { return channels * bitsPerSample / 8; }

    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

/// The samples of a WAV file of uncompressed sound in that format, where they lie in the file; nothing when the file
/// is of another format or is cut short.
std::optional<std::string_view> waveSamples(std::string_view file, WaveFormat format);
