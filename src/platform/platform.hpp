#pragma once

#include "platform/assets.hpp"
#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/online_services.hpp"
#include "platform/storage.hpp"
#include "platform/system_font.hpp"

/// Everything that the game needs of the machine it runs on. `SdlPlatform` ships; `HeadlessPlatform` runs the tests.
struct Platform {
    Device& device;
    const Assets& assets;
    Audio& audio;
    Storage& storage;
    SystemFont& systemFont;
    GameServices& gameServices;
    Analytics& analytics;
    RewardedVideo& rewardedVideo;
};
