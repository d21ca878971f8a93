#pragma once

#include "sound_ids.hpp"

/// The one place where the game makes sound: overlapping effects, and one track of music at a time.
namespace SoundSystem {

/// Starts afresh, with no track and no cooldown running.
void InitSounds();
/// Once a frame, paused or not: fades the music and runs the cooldowns down.
void Update();

void PlaySound(SoundId sound);

/// Asking for the track that is going changes nothing. With music off the track is only remembered.
void PlayMusic(MusicId track);
void PlayLevelMusic();
/// Starts the last requested track again from its beginning.
void PlayLastMusic(bool forceStopMusic = false);
/// Fades out over a second, unless `instant`.
void StopMusic(bool instant = false);

}  // namespace SoundSystem
