#include "sound_system.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "platform/platform.hpp"
#include "utils.hpp"

namespace SoundSystem {
namespace {

constexpr double EffectVolume = 0.4;
constexpr double MUSIC_VOLUME = 0.3;
constexpr double FadeStep = 0.005;

/// A world's opening levels have one track, its later ones and its secret level another.
struct WorldMusic {
    MusicId first;
    int lastLevelOfFirst;
    MusicId second;
};

constexpr WorldMusic Worlds[] = {
    {MusicId("world1_1"), 4, MusicId("world1_2")},  {MusicId("world2_1"), 13, MusicId("world2_2")},
    {MusicId("world3_1"), 20, MusicId("world3_2")}, {MusicId("world4_1"), 29, MusicId("world4_2")},
    {MusicId("world5_1"), 37, MusicId("world5_2")}, {MusicId("world6_1"), 45, MusicId("world6_2")},
};
/// World 1 leaves the oak for its last level, and takes up its first track again.
constexpr int BackInTheMeadowLevel = 8;

struct Music {
    std::optional<MusicId> lastRequest;
    bool isStopped = false;  ///< Since the last request.
    bool isFading = false;
    double volume = MUSIC_VOLUME;
};

Music music;
/// The frames that each slot has still to wait.
std::map<std::string_view, int> cooldowns;

Audio& audio() {
    return Utils.platform->audio;
}

/// Sounds are played in the middle of play, so the name is written where the last one was, and allocates nothing.
std::string_view pickAsset(SoundId sound) {
    static std::string asset = [] {
        std::string room;
        room.reserve(64);
        return room;
    }();
    asset = sound->asset;
    if (sound->variants > 1) {
        asset += '_';
        asset += std::to_string(1 + randomInt(sound->variants));
    }
    return asset;
}

void fadeMusic() {
    music.volume -= FadeStep;
    if (music.volume > 0) {
        audio().setMusicVolume(music.volume);
    } else {
        music.isFading = false;
        audio().stopMusic();
    }
}

MusicId levelMusic() {
    if (Utils.IS_GOLDEN_CAT) return "invincible";
    const WorldMusic& world = Worlds[std::clamp<int>(Utils.CurrentChapter, 1, std::size(Worlds)) - 1];
    const bool isEarly = Utils.CurrentLevel <= world.lastLevelOfFirst || Utils.CurrentLevel == BackInTheMeadowLevel;
    return isEarly ? world.first : world.second;
}

}  // namespace

void InitSounds() {
    music = {};
    // Every slot is there from the start, so that playing a sound never adds one.
    cooldowns.clear();
    for (const SoundDef& sound : Sounds) cooldowns[sound.slot] = 0;
}

void Update() {
    if (music.isFading) fadeMusic();
    for (auto& [slot, frames] : cooldowns) frames = std::max(frames - 1, 0);
}

void PlaySound(SoundId sound) {
    int& cooldown = cooldowns[sound->slot];
    if (!Utils.SoundOn || cooldown > 0) return;
    cooldown = sound->cooldown;
    audio().playEffect(pickAsset(sound), EffectVolume);
}

void PlayMusic(MusicId track) {
    if (Utils.NoMusicBeingPlayed) return;
    if (track == music.lastRequest && !music.isStopped) return;
    music.lastRequest = track;
    music.isStopped = false;
    if (!Utils.MusicOn) return;

    music.isFading = false;
    music.volume = MUSIC_VOLUME;
    audio().playMusic(track->id, music.volume, track->loops ? Playback::Loop : Playback::Once);
}

void PlayLevelMusic() {
    PlayMusic(levelMusic());
}

void PlayLastMusic(bool forceStopMusic) {
    music.isStopped = true;
    if (forceStopMusic) audio().stopMusic();
    if (music.lastRequest) PlayMusic(*music.lastRequest);
}

void StopMusic(bool instant) {
    music.isStopped = true;
    music.isFading = !instant;
    if (instant) audio().stopMusic();
}

}  // namespace SoundSystem
