#pragma once

#include <string_view>
#include <vector>

#include "platform/assets.hpp"

enum class Playback { Once, Loop };

/// Overlapping effects and one music channel. Volumes run from 0 to 1.
///
/// An effect is named by its file in assets/sounds/, and a track by its file in assets/music/, without folder and
/// extension.
class Audio {
public:
    virtual ~Audio() = default;

    /// Plays to its end on a voice of its own, or not at all when no voice is free.
    virtual void playEffect(std::string_view asset, double volume) = 0;

    /// Replaces the current track, and starts from the beginning.
    virtual void playMusic(std::string_view asset, double volume, Playback playback) = 0;
    virtual void setMusicVolume(double volume) = 0;
    virtual void stopMusic() = 0;
};

/// The sound effects among the assets, each under the name that `playEffect` takes.
std::vector<Asset> effectAssets(const Assets& assets);
