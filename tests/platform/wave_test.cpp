/*
 * Builds small wave files in memory, piece by piece, and checks that waveSamples finds the samples
 * in a good one and refuses those that are broken or of another format. The helpers nest:
 * littleEndian writes the numbers, chunk wraps a body with its name and size, and wave wraps the
 * chunks into a file. The last test reads the game's own effects.
 */
#include "platform/wave.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio.hpp"

namespace {

constexpr WaveFormat Mono{};

std::string littleEndian(std::uint32_t value, int size) {
    std::string bytes;
    // Lowest byte first: 0x1234 in two bytes becomes 34 12.
    for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index) & 0xFF);
    return bytes;
}

std::string chunk(std::string_view id, std::string_view body) {
    std::string bytes = std::string(id) + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + std::string(body);
    // RIFF chunks start at even offsets, but the size leaves out the padding: "odd" is stored as
    // size 3 and takes 8 + 3 + 1 = 12 bytes.
    if (body.size() % 2 != 0) bytes += '\0';
    return bytes;
}

// Encoding 1 is plain PCM. The fields add up to 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
std::string formatChunk(WaveFormat format, int encoding = 1) {
    const int block = format.blockSize();
    return chunk("fmt ", littleEndian(encoding, 2) + littleEndian(format.channels, 2) +
                             littleEndian(format.samplesPerSecond, 4) +
                             littleEndian(format.samplesPerSecond * block, 4) + littleEndian(block, 2) +
                             littleEndian(format.bitsPerSample, 2));
}

std::string wave(std::string_view chunks) {
    return chunk("RIFF", "WAVE" + std::string(chunks));
}

// Two samples of 16 bits. None of the bytes is zero, since a string made from a literal this way
// would end there.
const std::string Samples = "\x01\x02\x03\x04";

TEST(WaveSamples, FindsTheSamplesPastOtherChunks) {
    const std::string file = wave(chunk("LIST", "odd") + formatChunk(Mono) + chunk("data", Samples));
    const auto samples = waveSamples(file, Mono);
    ASSERT_TRUE(samples);
    EXPECT_EQ(*samples, Samples);
    // The result must point into the file itself and not at a copy. The data chunk comes last, so
    // its samples are the last four bytes.
    EXPECT_EQ(samples->data(), file.data() + file.size() - Samples.size());
}

TEST(WaveSamples, RefusesAnotherFormatOrABrokenFile) {
    // Loses its last byte below, so the data chunk announces four bytes and only three follow.
    const std::string cutShort = wave(formatChunk(Mono) + chunk("data", Samples));
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"stereo", wave(formatChunk({.channels = 2}) + chunk("data", Samples))},
        {"8-bit", wave(formatChunk({.bitsPerSample = 8}) + chunk("data", Samples))},
        {"another rate", wave(formatChunk({.samplesPerSecond = 22050}) + chunk("data", Samples))},
        {"compressed", wave(formatChunk(Mono, 2) + chunk("data", Samples))},
        {"samples before the format", wave(chunk("data", Samples) + formatChunk(Mono))},
        {"no format", wave(chunk("data", Samples))},
        {"half a sample", wave(formatChunk(Mono) + chunk("data", "\x01\x02\x03"))},
        {"cut short", cutShort.substr(0, cutShort.size() - 1)},
        {"no samples", wave(formatChunk(Mono))},
        {"not a wave", chunk("RIFF", "AVI " + formatChunk(Mono) + chunk("data", Samples))},
        {"empty", ""},
    };
    for (const auto& [what, file] : cases) EXPECT_FALSE(waveSamples(file, Mono)) << what;
}

TEST(WaveSamples, ReadsEveryEffectOfTheGame) {
    const auto effects = effectAssets(embeddedAssets());
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(effects.empty());
    for (const Asset& effect : effects) {
        const auto samples = waveSamples(effect.bytes, Mono);
        ASSERT_TRUE(samples) << effect.path;
        EXPECT_GT(samples->size(), 0U) << effect.path;
    }
}

}  // namespace
