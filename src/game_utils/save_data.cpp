#include "game_utils/save_data.hpp"

#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

struct Range {
    int least;
    int most;
};

/// Beyond any honest count, and low enough that play cannot make it overflow.
constexpr int CountLimit = std::numeric_limits<int>::max() / 2;
constexpr Range Count{0, CountLimit};
constexpr Range Flag{0, 1};

struct VariableRange {
    GameSlot::Variable variable;
    Range range;
};

/// The variables that pick a row of some table.
constexpr VariableRange VariableRanges[] = {
    {GameSlot::VARIABLE_CAT, {0, 5}},
    {GameSlot::VARIABLE_HELPER, {0, 7}},
};

/// Calls `visit(name, array, range of its entries)` for each array of a slot.
void forEachArray(auto& slot, auto visit) {
    visit("levelUnlocked", slot.levelUnlocked, Flag);
    visit("levelSeqUnlocked", slot.levelSeqUnlocked, Flag);
    visit("doorUnlocked", slot.doorUnlocked, Flag);
    visit("levelTime", slot.levelTime, Range{GameSlot::NoTime, CountLimit});
    visit("levelItems", slot.levelItems, Range{0, (1 << MaxItemsInLevel) - 1});
    visit("gameProgression", slot.gameProgression, Flag);
    visit("gameVariables", slot.gameVariables, Range{-CountLimit, CountLimit});
    visit("playerInventory", slot.playerInventory, Count);
}

void require(bool isSound, std::string_view name, const char* fault) {
    if (!isSound) throw DamagedSave(std::string(name) + ' ' + fault);
}

void requireList(const json& list, std::size_t size, std::string_view name) {
    require(list.is_array() && list.size() == size, name, "is not a list of the right length");
}

void requireWithin(double value, Range range, std::string_view name) {
    require(value >= range.least && value <= range.most, name, "holds a value that is out of range");
}

template <typename Entry, std::size_t Size>
void readArray(const json& list, std::array<Entry, Size>& entries, Range range, std::string_view name) {
    requireList(list, Size, name);
    if constexpr (std::is_same_v<Entry, int>) {
        for (const json& entry : list) {
            require(entry.is_number_integer(), name, "holds something that is not a whole number");
            requireWithin(entry.get<double>(), range, name);
        }
    }
    list.get_to(entries);
}

GameSlot readSlot(const json& record) {
    GameSlot slot;
    forEachArray(
        slot, [&](const char* name, auto& entries, Range range) { readArray(record.at(name), entries, range, name); });
    for (const auto& [variable, range] : VariableRanges)
        requireWithin(slot.gameVariables[variable], range, "gameVariables");
    return slot;
}

}  // namespace

std::string writeSaveData(const SaveData& data) {
    json store{{"init", true}, {"MusicOn", data.MusicOn}, {"SoundOn", data.SoundOn}};
    for (const GameSlot& slot : data.slot) {
        json& record = store["slot"].emplace_back();
        forEachArray(slot, [&](const char* name, const auto& entries, Range) { record[name] = entries; });
    }
    return store.dump();
}

SaveData readSaveData(std::string_view text) {
    const json store = json::parse(text, nullptr, /*allow_exceptions=*/false);
    require(store.is_object(), "the text", "is not a complete JSON object");
    try {
        SaveData data{.MusicOn = store.at("MusicOn"), .SoundOn = store.at("SoundOn")};
        const json& slots = store.at("slot");
        requireList(slots, data.slot.size(), "slot");
        for (std::size_t i = 0; i < data.slot.size(); ++i) data.slot[i] = readSlot(slots[i]);
        return data;
    } catch (const json::exception& error) {
        throw DamagedSave(error.what());
    }
}
