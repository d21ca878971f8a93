/*
 * Moves progress between the live `Utils.Slot`, the in-memory copy `LocalData` and the platform's
 * storage. Loading goes from storage through the copy to the live record. A save brings the copy
 * up to date with the live parts it covers, then `flush` writes the whole copy. `Init` has to come
 * first, and it leaves `Utils.Slot` untouched until `LoadSlot` is called.
 */
#include "game_utils/save_manager.hpp"

#include <optional>
#include <utility>

#include "game_utils/level_items.hpp"
#include "game_utils/save_data.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace SaveManager {
namespace {

constexpr std::string_view StoreName = "android_purr_quest_1";
// The store's other slots are read and written back unchanged.
constexpr int CurrentSlot = 0;

/// What the store holds, as opposed to the live record: progress that has not been saved must not slip in.
SaveData LocalData;

GameSlot& storedSlot() {
    return LocalData.slot[CurrentSlot];
}

/// Whether the last save failed.
bool failing = false;
std::optional<std::string> untoldFailure;

void flush() {
    Storage& storage = Utils.platform->storage;
    const bool saved = storage.write(StoreName, writeSaveData(LocalData));
    // A save writes all that the store holds, so one that goes through makes up for those that failed before it.
    if (saved) {
        untoldFailure.reset();
    } else if (!failing) {
        // Only the first failure in a row is noted, so the player is not told again at each retry:
        // fail, fail, succeed, fail sets this twice.
        untoldFailure = storage.nameOf(StoreName);
    }
    failing = !saved;
}

template <typename... Arrays>
void saveArrays(Arrays GameSlot::*... arrays) {
    ((storedSlot().*arrays = Utils.Slot.*arrays), ...);
    flush();
}

std::optional<SaveData> readStore() {
    Storage& storage = Utils.platform->storage;
    const std::optional<std::string> text = storage.read(StoreName);
    if (!text) return std::nullopt;
    try {
        return readSaveData(*text);
    } catch (const DamagedSave& damage) {
        // This has to happen before `Init` writes a fresh store under the same name.
        storage.setAside(StoreName, damage.what());
        return std::nullopt;
    }
}

}  // namespace

void Init() {
    failing = false;
    untoldFailure.reset();
    const std::optional<SaveData> stored = readStore();
    LocalData = stored.value_or(SaveData{});
    Utils.MusicOn = LocalData.MusicOn;
    Utils.SoundOn = LocalData.SoundOn;
    if (!stored) flush();
}

void LoadSlot() {
    Utils.Slot = storedSlot();
    // Copying the slot does not apply this setting, so it is passed on here.
    Utils.setDoubleTapSensitivity(Utils.Slot.gameVariables[GameSlot::VARIABLE_DOUBLE_TAP]);
}

void Reset() {
    storedSlot() = {};
    LoadSlot();
    flush();
}

void Save() {
    LocalData.MusicOn = Utils.MusicOn;
    LocalData.SoundOn = Utils.SoundOn;
    flush();
}

void SaveSlot() {
    storedSlot() = Utils.Slot;
    flush();
}

void SaveInventory(bool justCoins) {
    if (justCoins) {
        // Other changes to the live inventory stay unsaved.
        storedSlot().playerInventory[LevelItems::ITEM_COIN] = Utils.Slot.playerInventory[LevelItems::ITEM_COIN];
        flush();
    } else {
        saveArrays(&GameSlot::playerInventory);
    }
}

void SaveItemsAndDoors() {
    saveArrays(&GameSlot::doorUnlocked, &GameSlot::playerInventory);
}

void SaveGameProgression() {
    saveArrays(&GameSlot::gameProgression);
}

void SaveGameVariables() {
    saveArrays(&GameSlot::gameVariables);
}

std::optional<std::string> TakeFailedSave() {
    return std::exchange(untoldFailure, std::nullopt);
}

}  // namespace SaveManager
