/*
 * Finds the samples in a RIFF WAVE file, provided that they are uncompressed and in exactly the
 * format asked for. One chunk walker serves both levels: it first reads the outer RIFF chunk, then
 * the chunks inside its body. Nothing is copied, so the result is a view into the caller's bytes
 * and lasts only as long as they do.
 */
#include "platform/wave.hpp"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int Uncompressed = 1;
constexpr std::size_t HeaderSize = 8;

// Callers check the length first. The bytes 0x10 0x27 give 0x2710, or 10000.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t index = size; index-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

struct Chunk {
    std::string_view id;
    std::string_view body;
};

/// The chunks one after the other, each padded to an even size; a chunk that runs past the end ends the walk.
class Chunks {
public:
    explicit Chunks(std::string_view bytes) : bytes(bytes) {}

    std::optional<Chunk> next() {
        if (bytes.size() < HeaderSize) return std::nullopt;
        const std::uint32_t size = littleEndian(bytes, 4, 4);
        // Subtracting from the length, which is known to hold a header, avoids an overflow with a
        // huge size.
        if (size > bytes.size() - HeaderSize) return std::nullopt;
        const Chunk chunk{bytes.substr(0, 4), bytes.substr(HeaderSize, size)};
        // A body of 5 bytes takes 8 + 5 + 1 = 14. The last chunk may lack its padding byte.
        bytes.remove_prefix(std::min(bytes.size(), HeaderSize + size + size % 2));
        return chunk;
    }

private:
    std::string_view bytes;
};

bool isFormat(std::string_view body, WaveFormat format) {
    constexpr std::size_t FormatSize = 16;
    // A longer body is accepted and its further bytes are not read.
    if (body.size() < FormatSize) return false;
    const int blockSize = format.blockSize();
    return littleEndian(body, 0, 2) == Uncompressed && littleEndian(body, 2, 2) == std::uint32_t(format.channels) &&
           littleEndian(body, 4, 4) == std::uint32_t(format.samplesPerSecond) &&
           littleEndian(body, 8, 4) == std::uint32_t(format.samplesPerSecond * blockSize) &&
           littleEndian(body, 12, 2) == std::uint32_t(blockSize) &&
           littleEndian(body, 14, 2) == std::uint32_t(format.bitsPerSample);
}

}  // namespace

std::optional<std::string_view> waveSamples(std::string_view file, WaveFormat format) {
    const std::optional<Chunk> riff = Chunks(file).next();
    if (!riff || riff->id != "RIFF" || !riff->body.starts_with("WAVE")) return std::nullopt;

    const auto blockSize = static_cast<std::size_t>(format.blockSize());
    Chunks chunks(riff->body.substr(4));
    bool isKnownFormat = false;
    while (const std::optional<Chunk> chunk = chunks.next()) {
        if (chunk->id == "fmt ") isKnownFormat = isFormat(chunk->body, format);
        if (chunk->id == "data") {
            // The format has to come before the data, and a block cut short rejects the file.
            // Empty data gives an empty view rather than none.
            if (!isKnownFormat || chunk->body.size() % blockSize != 0) return std::nullopt;
            return chunk->body;
        }
    }
    return std::nullopt;
}
