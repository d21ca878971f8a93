/*
 * Checks which effects and tracks reach the audio device, and when. The tests call the sound
 * functions directly, step frames so that cooldowns and fades run on, and read the result from the
 * recording audio of the test platform.
 */
#include "sound_system.hpp"

#include <gmock/gmock.h>

#include "support/game_test.hpp"

using namespace SoundSystem;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundSystemTest : public GameTest {
protected:
    RecordingAudio& audio = platform.audio;
};

TEST_F(SoundSystemTest, AnEffectWaitsForTheCooldownOfItsSlot) {
    // The effect is asked for on 301 frames in a row. Three plays mean that two cooldowns fit into
    // the 300 frames after the first and a third does not.
    step(301, [] { PlaySound("map_rumble"); });
    EXPECT_EQ(audio.timesPlayed("map_rumble"), 3);

    // This empties the record only; cooldowns already begun run on.
    audio.effects.clear();
    PlaySound("cat_run");
    // This id plays the same recording as cat_run, yet it is not held back by the cooldown that
    // cat_run has just begun.
    PlaySound("run");
    PlaySound("blip");
    step(5, [] { PlaySound("eye_blink"); });
    EXPECT_THAT(audio.effects, ElementsAre("cat_run", "cat_run", "blip"));
    PlaySound("eye_blink");
    EXPECT_EQ(audio.effects.back(), "eye_blink");
}

TEST_F(SoundSystemTest, AMutedEffectStartsNoCooldownAndVariantsComeByChance) {
    Utils.SoundOn = false;
    PlaySound("hud_font");
    Utils.SoundOn = true;
    // The draw of 0.99 gives hud_font its variant 3, and the draw of 0 gives brick_destroyed its
    // variant 1.
    platform.device.queueRandom({0.99, 0});
    PlaySound("hud_font");
    PlaySound("brick_destroyed");
    EXPECT_THAT(audio.effects, ElementsAre("hud_font_3", "brick_destroyed_1"));
}

TEST_F(SoundSystemTest, ATrackRestartsOnlyAfterAStop) {
    // Nothing has been asked for yet, so this starts nothing: the first track recorded below is
    // the map of the next line.
    PlayLastMusic();
    PlayMusic("map");
    PlayMusic("map");
    EXPECT_EQ(audio.musicPlayback, Playback::Loop);
    StopMusic(true);
    PlayMusic("map");
    PlayMusic("victory");
    PlayLastMusic(true);
    step(100);
    EXPECT_THAT(audio.tracksStarted, ElementsAre("map", "map", "victory", "victory"));
    EXPECT_EQ(audio.music, "victory");
    EXPECT_EQ(audio.musicPlayback, Playback::Once);
}

TEST_F(SoundSystemTest, MusicFadesForASecondUnlessAnotherTrackBegins) {
    PlayMusic("map");
    StopMusic();
    step(30);
    // The volume falls from 0.3 to 0 in 60 frames, so it is halved after 30.
    EXPECT_NEAR(audio.musicVolume, 0.15, 1e-9);
    PlayMusic("boss");
    step(100);
    EXPECT_EQ(audio.musicVolume, 0.3);

    StopMusic();
    EXPECT_EQ(stepUntil([&] { return audio.music.empty(); }), 60);
}

TEST_F(SoundSystemTest, AMutedRequestIsRememberedAndABlockedOneIsNot) {
    Utils.MusicOn = false;
    PlayMusic("map");
    Utils.MusicOn = Utils.NoMusicBeingPlayed = true;
    // Being blocked, this request leaves the muted "map" as the last one remembered.
    PlayMusic("boss");
    EXPECT_THAT(audio.tracksStarted, IsEmpty());

    Utils.NoMusicBeingPlayed = false;
    PlayLastMusic();
    EXPECT_EQ(audio.music, "map");
}

TEST_F(SoundSystemTest, EachLevelHasItsWorldsTrack) {
    // Odd and even levels do not pick the same track in every world: 5 gives world1_2, but 13
    // gives world2_1.
    const struct {
        int world, level;
        const char* track;
    } cases[] = {{1, 5, "world1_2"},  {1, 8, "world1_1"},  {1, 49, "world1_2"},
                 {2, 13, "world2_1"}, {2, 14, "world2_2"}, {6, 54, "world6_2"}};
    for (const auto& [world, level, track] : cases) {
        Utils.CurrentChapter = world;
        Utils.CurrentLevel = level;
        PlayLevelMusic();
        EXPECT_EQ(audio.music, track) << level;
    }
    Utils.IS_GOLDEN_CAT = true;
    PlayLevelMusic();
    EXPECT_EQ(audio.music, "invincible");
}
