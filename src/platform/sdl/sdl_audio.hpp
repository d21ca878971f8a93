#pragma once

#include <SDL_mixer.h>

#include <map>

#include "platform/assets.hpp"
#include "platform/audio.hpp"
#include "platform/sdl/sdl_handles.hpp"

/// Plays the embedded sounds through SDL_mixer. Without an audio device it says so once and stays silent.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(const Assets& assets);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void playEffect(std::string_view asset, double volume) override;
    void playMusic(std::string_view asset, double volume, Playback playback) override;
    void setMusicVolume(double volume) override;
    void stopMusic() override;

private:
    const Assets& assets;
    bool hasDevice = false;
    /// Each plays from the samples in the assets. A name that has none is kept empty.
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
};
