#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <string>

#include "base/numbers.hpp"
#include "platform/report.hpp"
#include "platform/sdl/muted_stderr.hpp"
#include "platform/wave.hpp"

namespace {

// Every sound of the game is made in this format, and the mixer works in it too, so that the effects play straight
// from the executable. SDL converts for the speakers.
constexpr WaveFormat Format{.channels = 1, .samplesPerSecond = 44100, .bitsPerSample = 16};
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
           Mix_OpenAudioDevice(Format.samplesPerSecond, AUDIO_S16LSB, Format.channels, BufferSamples, nullptr, 0) == 0;
}

void reportUnplayable(std::string_view kind, std::string_view asset, std::string_view reason = SDL_GetError()) {
    report(std::string("cannot play the ") + std::string(kind) + " \"" + std::string(asset) + "\" (" +
           std::string(reason) + ")");
}

}  // namespace

SdlAudio::SdlAudio(const Assets& assets) : assets(assets), hasDevice(openDevice()) {
    if (!hasDevice) {
        report(std::string("no audio device, playing without sound (") + SDL_GetError() + ")");
        return;
    }
    Mix_AllocateChannels(Voices);
    // All of them now, as reading one in the middle of play would hold the game up.
    for (const Asset& effect : effectAssets(assets)) {
        auto& chunk = effects[std::string(effect.path)];
        const std::optional<std::string_view> samples = waveSamples(effect.bytes, Format);
        if (!samples) {
            reportUnplayable("sound", effect.path, "not 16-bit mono at 44100 samples a second");
            continue;
        }
        // The mixer only reads from the samples that it is given.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<char*>(samples->data()));
        chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples->size())));
        if (!chunk) reportUnplayable("sound", effect.path);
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
        // Said once: the empty entry keeps it from being said again.
        effect = effects.emplace(asset, nullptr).first;
        reportUnplayable("sound", asset, "no such sound");
    }
    if (!effect->second) return;

    Mix_VolumeChunk(effect->second.get(), mixerVolume(volume));
    Mix_PlayChannel(AnyVoice, effect->second.get(), 0);
}

void SdlAudio::playMusic(std::string_view asset, double volume, Playback playback) {
    if (!hasDevice) return;
    stopMusic();
    const auto bytes = assets.find("music/" + std::string(asset) + ".ogg");
    music.reset(bytes ? Mix_LoadMUS_RW(streamOf(*bytes), SDL_TRUE) : nullptr);
    if (!music) return reportUnplayable("tune", asset, bytes ? SDL_GetError() : "no such tune");

    setMusicVolume(volume);
    Mix_PlayMusic(music.get(), playback == Playback::Loop ? Forever : 1);
}

void SdlAudio::setMusicVolume(double volume) {
    if (music) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::stopMusic() {
    music.reset();
}
