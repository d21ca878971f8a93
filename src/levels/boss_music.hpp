#pragma once

#include "sound_system.hpp"
#include "utils.hpp"

// A fight is framed by two silences, in which nothing else may start a tune.

inline void silenceMusic(bool instant = false) {
    Utils.NoMusicBeingPlayed = true;
    SoundSystem::StopMusic(instant);
}

inline void startBossMusic() {
    Utils.NoMusicBeingPlayed = false;
    SoundSystem::PlayMusic("boss");
}

inline void restoreLevelMusic() {
    Utils.NoMusicBeingPlayed = false;
    SoundSystem::PlayLevelMusic();
}
