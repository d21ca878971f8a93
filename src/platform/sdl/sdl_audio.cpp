#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <string>

#include "base/numbers.hpp"
#include "platform/report.hpp"
#include "platform/sdl/muted_stderr.hpp"

namespace {

constexpr int SampleRate = 44100;
constexpr int Speakers = 2;
constexpr int BufferSamples = 1024;
constexpr int Voices = 32;
constexpr int AnyVoice = -1;
constexpr int Forever = -1;

int mixerVolume(double volume) {
    return roundToInt(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

bool openDevice() {
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples) == 0;
}

void reportUnplayable(std::string_view kind, std::string_view asset) {
    report(std::string("cannot play the ") + std::string(kind) + " \"" + std::string(asset) + "\" (" + SDL_GetError() +
           ")");
}

}  // namespace

SdlAudio::SdlAudio(const Assets& assets) : assets(assets), hasDevice(openDevice()) {
    if (hasDevice) {
        Mix_AllocateChannels(Voices);
    } else {
        report(std::string("no audio device, playing without sound (") + SDL_GetError() + ")");
    }
}

SdlAudio::~SdlAudio() {
    music.reset();
    effects.clear();
    if (hasDevice) Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playEffect(std::string_view asset, double volume) {
    if (!hasDevice) return;
    auto effect = effects.find(asset);
    if (effect == effects.end()) {
        effect = effects.emplace(asset, Mix_LoadWAV_RW(open(asset), SDL_TRUE)).first;
        // Said once: the empty entry keeps the sound from being read again.
        if (!effect->second) reportUnplayable("sound", asset);
    }
    if (!effect->second) return;

    Mix_VolumeChunk(effect->second.get(), mixerVolume(volume));
    Mix_PlayChannel(AnyVoice, effect->second.get(), 0);
}

void SdlAudio::playMusic(std::string_view asset, double volume, Playback playback) {
    if (!hasDevice) return;
    stopMusic();
    music.reset(Mix_LoadMUS_RW(open(asset), SDL_TRUE));
    if (!music) return reportUnplayable("tune", asset);

    setMusicVolume(volume);
    Mix_PlayMusic(music.get(), playback == Playback::Loop ? Forever : 1);
}

void SdlAudio::setMusicVolume(double volume) {
    if (music) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::stopMusic() {
    music.reset();
}

SDL_RWops* SdlAudio::open(std::string_view asset) const {
    const std::string name(asset);
    auto bytes = assets.find("sounds/" + name + ".wav");
    if (!bytes) bytes = assets.find("music/" + name + ".ogg");
    return bytes ? streamOf(*bytes) : nullptr;
}
