#pragma once

#include <optional>
#include <string>

/// Keeps `Utils.Slot` and the sound switches in the local store.
///
/// Each save copies only the part that it names, and is on disk when it returns. A store that cannot be understood
/// is kept aside, never overwritten.
namespace SaveManager {

/// Opens or creates the store, and sets `Utils.MusicOn` and `Utils.SoundOn` from it.
void Init();
void LoadSlot();
/// Starts a new game. The sound switches stay.
void Reset();

/// Stores `Utils.MusicOn` and `Utils.SoundOn`, and no progress.
void Save();
void SaveSlot();
void SaveInventory(bool justCoins = false);
void SaveItemsAndDoors();
void SaveGameProgression();
void SaveGameVariables();

/// The store's file, once, when a save has failed after the last one that went through: the player is to be told
/// that progress is not being kept. Each later save tries again.
std::optional<std::string> TakeFailedSave();

}  // namespace SaveManager
