/*
 * Turns a `SaveData` into JSON text and back, and refuses stored text with a value missing, of the
 * wrong type or out of range. Both directions walk a slot through `forEachArray`, so an array
 * listed there is written, read and checked under the same key. Reading parses first, then checks
 * from the outside in and carries the name of the place along for the message. A failed check
 * throws `DamagedSave` through `require`, and parse errors are turned into the same type.
 */
#include "game_utils/save_data.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

// Both ends are allowed values.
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
    // For a bool array the range goes unused, since `readArray` checks the type instead.
    visit("levelUnlocked", slot.levelUnlocked, Flag);
    visit("levelSeqUnlocked", slot.levelSeqUnlocked, Flag);
    visit("doorUnlocked", slot.doorUnlocked, Flag);
    visit("levelTime", slot.levelTime, Range{GameSlot::NoTime, CountLimit});
    // Each collectible is one bit, so three of them would allow masks from 0 to 7.
    visit("levelItems", slot.levelItems, Range{0, (1 << MaxItemsInLevel) - 1});
    visit("gameProgression", slot.gameProgression, Flag);
    visit("gameVariables", slot.gameVariables, Range{-CountLimit, CountLimit});
    visit("playerInventory", slot.playerInventory, Count);
}

void require(bool isSound, std::string_view name, std::string_view fault) {
    if (!isSound) throw DamagedSave(std::string(name) + ' ' + std::string(fault));
}

/// "slot[0].levelTime[3]".
std::string entryName(std::string_view list, std::size_t index) {
    return std::string(list) + '[' + std::to_string(index) + ']';
}

const json& member(const json& object, std::string_view owner, const char* key) {
    // `find` adds no key, and gives `end()` for a missing one. The returned reference points into
    // `object` and must not outlive it.
    const auto found = object.find(key);
    require(found != object.end(), owner, std::string("has no ") + key);
    return *found;
}

void requireList(const json& list, std::size_t size, std::string_view name) {
    require(list.is_array(), name, std::string("is ") + list.type_name() + ", not a list");
    require(list.size() == size, name,
            "holds " + std::to_string(list.size()) + " entries, not " + std::to_string(size));
}

/// `shown` is the value as the text has it.
void requireWithin(double value, const std::string& shown, Range range, const std::string& name) {
    require(value >= range.least && value <= range.most, name,
            "is " + shown + ", outside " + std::to_string(range.least) + " to " + std::to_string(range.most));
}

bool readFlag(const json& value, std::string_view name) {
    require(value.is_boolean(), name, std::string("is ") + value.type_name() + ", not true or false");
    return value.get<bool>();
}

template <typename Entry, std::size_t Size>
void readArray(const json& list, std::array<Entry, Size>& entries, Range range, std::string_view name) {
    requireList(list, Size, name);
    for (std::size_t i = 0; i < Size; ++i) {
        const json& entry = list[i];
        if constexpr (std::is_same_v<Entry, int>) {
            // 1.0 is refused too, because a JSON number with a decimal point is parsed as floating
            // point.
            require(
                entry.is_number_integer(), entryName(name, i),
                "is " + (entry.is_number() ? entry.dump() : std::string(entry.type_name())) + ", not a whole number");
            // Checked as a double before the value is narrowed: 4294967296 would become 0 as an
            // int and pass.
            requireWithin(entry.get<double>(), entry.dump(), range, entryName(name, i));
            entries[i] = entry.get<int>();
        } else {
            entries[i] = readFlag(entry, entryName(name, i));
        }
    }
}

GameSlot readSlot(const json& record, std::string_view name) {
    require(record.is_object(), name, std::string("is ") + record.type_name() + ", not a record");
    GameSlot slot;
    forEachArray(slot, [&](const char* key, auto& entries, Range range) {
        readArray(member(record, name, key), entries, range, std::string(name) + '.' + key);
    });
    // `forEachArray` gives all variables one wide range, so the table indexes among them are
    // checked again here: a 6 in VARIABLE_CAT passes the first check and fails this one.
    for (const auto& [variable, range] : VariableRanges) {
        const int value = slot.gameVariables[variable];
        requireWithin(value, std::to_string(value), range,
                      std::string(name) + '.' + entryName("gameVariables", variable));
    }
    return slot;
}

/// Parses the text, and names the key in which it goes wrong if it does.
json parseStore(std::string_view text) {
    std::vector<std::pair<int, std::string>> keys;  // the keys that lead to where the parser is, by depth
    const auto follow = [&](int depth, json::parse_event_t event, json& parsed) {
        // A new key replaces its siblings and what lay below them, and the end of an object drops
        // the keys inside it. `slot` comes at depth 1 and a record's `levelTime` at depth 3, so a
        // fault there is reported as "slot.levelTime", without the slot's index.
        if (event == json::parse_event_t::key) {
            while (!keys.empty() && keys.back().first >= depth) keys.pop_back();
            keys.emplace_back(depth, parsed.get<std::string>());
        } else if (event == json::parse_event_t::object_end) {
            while (!keys.empty() && keys.back().first > depth) keys.pop_back();
        }
        return true;
    };
    const auto where = [&] {
        std::string path;
        for (const auto& [depth, key] : keys) path += (path.empty() ? "" : ".") + key;
        return path.empty() ? std::string("the text") : path;
    };
    try {
        return json::parse(text, follow);
    } catch (const json::out_of_range&) {
        // A number such as 1e999 is well-formed JSON but fits no double.
        throw DamagedSave(where() + " holds a number too large to read");
    } catch (const json::parse_error& error) {
        throw DamagedSave(where() + " is not valid JSON, at byte " + std::to_string(error.byte));
    }
}

}  // namespace

std::string writeSaveData(const SaveData& data) {
    json store{{"init", true}, {"MusicOn", data.MusicOn}, {"SoundOn", data.SoundOn}};
    for (const GameSlot& slot : data.slot) {
        // The first `emplace_back` turns the null `slot` into a list, and the first `record[name]`
        // turns the null record into an object.
        json& record = store["slot"].emplace_back();
        forEachArray(slot, [&](const char* name, const auto& entries, Range) { record[name] = entries; });
    }
    return store.dump();
}

SaveData readSaveData(std::string_view text) {
    const json store = parseStore(text);
    // Checked before any key is looked up: `find` on something other than an object finds nothing,
    // and the message would wrongly speak of a missing key.
    require(store.is_object(), "the text", std::string("is ") + store.type_name() + ", not a JSON object");
    SaveData data{.MusicOn = readFlag(member(store, "the store", "MusicOn"), "MusicOn"),
                  .SoundOn = readFlag(member(store, "the store", "SoundOn"), "SoundOn")};
    const json& slots = member(store, "the store", "slot");
    requireList(slots, data.slot.size(), "slot");
    for (std::size_t i = 0; i < data.slot.size(); ++i) data.slot[i] = readSlot(slots[i], entryName("slot", i));
    return data;
}
