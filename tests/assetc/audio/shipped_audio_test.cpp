// Measures the files that the game embeds, and the scores that they were made from.

#include <gtest/gtest.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "assetc/audio/audio_compiler.hpp"
#include "assetc/audio/performance.hpp"
#include "assetc/common/files.hpp"
#include "sound_ids.hpp"

namespace assetc::audio {
namespace {

namespace fs = std::filesystem;

const fs::path SoundFolder = ASSETS_OUTPUT_DIR "/sounds";
const fs::path MusicFolder = ASSETS_OUTPUT_DIR "/music";
const fs::path ScoreFolder = ASSETS_SOURCE_DIR "/music";

// Expects a header of 44 bytes with nothing but 16-bit samples after it. Dividing by 32767 maps
// the largest sample to 1.
Samples decodeWav(const fs::path& path) {
    constexpr std::size_t HeaderSize = 44;
    const std::string bytes = readFile(path);
    std::vector<std::int16_t> words((bytes.size() - HeaderSize) / 2);
    std::memcpy(words.data(), bytes.data() + HeaderSize, words.size() * 2);
    Samples sound;
    for (const std::int16_t word : words) sound.push_back(word / 32767.0F);
    return sound;
}

Samples decodeOgg(const fs::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path.string() + " does not open");
    Samples sound;
    float** channels = nullptr;
    // The count is per channel; 0 at the end of the stream or a negative error code ends the loop.
    // The buffers belong to the decoder, so the samples are copied before the next call. Only the
    // first channel is kept.
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        sound.insert(sound.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return sound;
}

// The largest distance from zero on either side: a wave from -0.9 to 0.5 gives 0.9. The span must
// not be empty, as minmax needs an element.
float peakOf(std::span<const float> sound) {
    const auto [least, most] = std::ranges::minmax(sound);
    return std::max(-least, most);
}

Score scoreOf(const MusicDef& track) {
    // Parsed on the first call and shared by the scores that follow.
    static const Band band = parseBand(readSource(ScoreFolder / "house.band"));
    return parseScore(readSource(ScoreFolder / (std::string(track.id) + ".score")), band);
}

TEST(ShippedAudio, EveryIdHasItsOwnFileAndNoFileIsSpare) {
    std::set<fs::path> wanted;
    for (const MusicDef& track : Tracks) wanted.insert(MusicFolder / (std::string(track.id) + ".ogg"));
    for (const SoundDef& sound : Sounds) {
        for (int variant = 1; variant <= sound.variants; ++variant) {
            // A sound with a single variant has no suffix; one with three gives _1, _2 and _3.
            const std::string suffix = sound.variants > 1 ? "_" + std::to_string(variant) : "";
            wanted.insert(SoundFolder / (std::string(sound.asset) + suffix + ".wav"));
        }
    }
    // Equal counts alone would let a misnamed file stand in for a lost one. The loop below closes
    // that gap, since file_size throws when a wanted file does not exist.
    EXPECT_EQ(findFiles(SoundFolder, ".wav").size() + findFiles(MusicFolder, ".ogg").size(), wanted.size());

    std::set<std::string> contents;
    std::size_t size = 0;
    for (const fs::path& path : wanted) {
        EXPECT_TRUE(contents.insert(readFile(path)).second) << path << " is a copy of another";
        size += fs::file_size(path);
    }
    EXPECT_LE(size, 12'000'000U);
}

TEST(ShippedAudio, EffectsAreHeardAndNeitherClipNorClick) {
    for (const fs::path& path : findFiles(SoundFolder, ".wav")) {
        SCOPED_TRACE(path.stem());
        const Samples sound = decodeWav(path);
        EXPECT_GT(burstLoudness(sound), -27);
        EXPECT_LT(peakOf(sound), 0.95);
        // This allows at most 327 of 32767. A jump from silence to a much larger value would be
        // heard as a click.
        EXPECT_LT(peakOf(std::span(sound).first(4)), 0.01);
        EXPECT_LT(peakOf(std::span(sound).last(4)), 0.01);
    }
}

TEST(ShippedAudio, TracksAreEvenlyLoudAndLoopsJoin) {
    for (const MusicDef& track : Tracks) {
        SCOPED_TRACE(track.id);
        const Samples sound = decodeOgg(MusicFolder / (std::string(track.id) + ".ogg"));
        EXPECT_NEAR(loudness(sound), TrackLoudness, 1);
        EXPECT_LT(peakOf(sound), 1);
        // A loop must match its score to the sample, and its last sample is followed by its first,
        // so the two must nearly agree. A track that ends has to be quiet by then instead.
        if (track.loops) {
            EXPECT_EQ(sound.size(), sampleCount(perform(scoreOf(track)).seconds)) << "the loop drops out of time";
            EXPECT_NEAR(sound.front(), sound.back(), 0.05) << "the join clicks";
        } else {
            EXPECT_LT(peakOf(std::span(sound).last(64)), 0.01);
        }
    }
}

TEST(ShippedAudio, LengthsFitTheirScenes) {
    const auto secondsOf = [](const Samples& sound) { return static_cast<double>(sound.size()) / SampleRate; };
    EXPECT_NEAR(perform(scoreOf({"intro"})).seconds, 24.4, 0.02);
    EXPECT_LE(secondsOf(decodeOgg(MusicFolder / "game_over.ogg")), 179 / 60.0);
    EXPECT_LE(secondsOf(decodeWav(SoundFolder / "butterflies_complete.wav")), 101 / 60.0);

    for (const MusicDef& track : Tracks) {
        SCOPED_TRACE(track.id);
        const Score score = scoreOf(track);
        // The score and the track table each say whether the music loops, and the loop test above
        // relies on the table.
        EXPECT_EQ(score.loops, track.loops);
        if (track.id.starts_with("world") || track.id == "map" || track.id == "splash" || track.id == "boss") {
            EXPECT_GE(perform(score).seconds, 40);
        }
    }
}

// A passing note may leave the chord. One that is held for a beat must not rub a semitone against it.
TEST(ShippedAudio, TunesAgreeWithTheirChords) {
    for (const MusicDef& track : Tracks) {
        const Score score = scoreOf(track);
        const Performance performance = perform(score);
        // At tempo 120 this gives 0.499 s. The millisecond taken off keeps rounding from hiding a
        // note of exactly one beat.
        const double beat = 60 / score.tempo - 0.001;
        for (const auto& [voice, notes] : performance.notes) {
            if (score.voices.at(voice).playsDrums()) continue;
            double inChord = 0;
            double total = 0;
            for (const Note& note : notes) {
                for (const auto& [time, chord] : performance.chords) {
                    // A note that spans a chord change is weighed against each chord for the part
                    // they share: one from 3 to 5 s over a change at 4 s counts one second for
                    // each.
                    const double shared = std::min(time.end, note.time.end) - std::max(time.start, note.time.start);
                    if (shared <= 0) continue;
                    total += shared;
                    if (chord.holds(note.key)) {
                        inChord += shared;
                    } else if (shared >= beat && (chord.holds(note.key - 1) || chord.holds(note.key + 1))) {
                        // Over a C chord, an F held for a beat fails because E, one key below,
                        // belongs to the chord. A D does not, as both its neighbours lie outside
                        // it.
                        ADD_FAILURE() << track.id << ": " << voice << " clashes at " << note.time.start << " s";
                    }
                }
            }
            // A voice with no note over a chord divides 0 by 0, and the resulting NaN fails here
            // too.
            EXPECT_GT(inChord / total, 0.75) << track.id << ": " << voice;
        }
    }
}

}  // namespace
}  // namespace assetc::audio
