#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game_utils/game_slot.hpp"

/// All that the local store holds.
struct SaveData {
    bool MusicOn = true;
    bool SoundOn = true;
    std::array<GameSlot, 3> slot;
};

/// Says what is wrong with a stored text.
struct DamagedSave : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// As JSON.
std::string writeSaveData(const SaveData& data);
/// Throws `DamagedSave` unless the text is complete and every value is one that the game can play on.
SaveData readSaveData(std::string_view text);
