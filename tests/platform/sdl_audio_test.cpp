/*
 * Plays music and effects through the real mixer on a dummy device and judges by the mixed output
 * whether anything sounds. The mixer calls listen for each buffer on its own thread; a test
 * changes something and then asks isSounding, which waits for fresh buffers.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace {

int countOf(const std::string& text, std::string_view part) {
    int count = 0;
    // Goes on after each match, so overlapping ones count once; the part must not be empty, or the
    // search would stay in place.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// Listens to what the mixer sends to a device that plays nothing.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio.emplace(embeddedAssets());
        Mix_SetPostMix(listen, this);
    }
    // Unhooks the listener before the members go, as the counters it writes to are destroyed
    // before the audio.
    ~SdlAudioTest() override { Mix_SetPostMix(nullptr, nullptr); }

    /// Whether anything sounds in the next fifth of a second of output.
    bool isSounding() {
        // Lets one buffer pass first, since it may have been mixed before the latest change.
        waitForBuffers(1);
        heard = false;
        waitForBuffers(8);
        return heard;
    }

    std::optional<SdlAudio> audio;

private:
    static void listen(void* listener, Uint8* bytes, int size) {
        auto& test = *static_cast<SdlAudioTest*>(listener);
        for (const Uint8 byte : std::span(bytes, size)) test.heard = test.heard || byte != 0;
        // Counted last, so whoever sees the new count also sees what was heard in that buffer.
        ++test.buffers;
    }

    void waitForBuffers(int count) {
        const int enough = buffers + count;
        for (int waited = 0; buffers < enough; ++waited) {
            ASSERT_LT(waited, 10'000) << "the mixer is not running";
            SDL_Delay(1);
        }
    }

    std::atomic<bool> heard = false;
    std::atomic<int> buffers = 0;
};

TEST_F(SdlAudioTest, MusicFollowsItsVolumeAndEffectsTheirOwn) {
    audio->playMusic("map", 0.3, Playback::Loop);
    EXPECT_TRUE(isSounding());
    // A volume just below zero must mean silence too; SDL_mixer itself takes -1 as a question, not
    // a setting.
    audio->setMusicVolume(-0.001);
    EXPECT_FALSE(isSounding());
    audio->playMusic("map", 0.3, Playback::Once);
    EXPECT_TRUE(isSounding());

    audio->stopMusic();
    testing::internal::CaptureStderr();
    audio->playEffect("no such sound", 0.4);
    audio->playEffect("no such sound", 0.4);
    EXPECT_FALSE(isSounding());
    EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "cannot play the sound \"no such sound\""), 1);
    audio->playEffect("logo", 0.4);
    EXPECT_TRUE(isSounding());
}

}  // namespace
