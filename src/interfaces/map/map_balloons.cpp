/*
 * Fills two kinds of speech balloon for the map, one with a gate's price in bells and one with a
 * world's total time. Both take their numbers from a world counted from 1 and share fill() for the
 * layout; the words are set once, at construction.
 */
#include "interfaces/map/map_balloons.hpp"

#include <numeric>
#include <string>

#include "display/image.hpp"
#include "interfaces/texts/game_text.hpp"
#include "levels/level_numbers.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr int TextY = 5;
constexpr int SystemTextY = 1;

const BellGate& gateInto(int world) {
    // A gate is found by its world's first level: 9 for world 2. The world must have a gate, as
    // the result is used unchecked.
    return *bellGateOf((world - 1) * LevelsPerWorld + 1);
}

void fill(Container& balloon, Picture picture, const std::string& words, TextIcon icon, int textY) {
    const double middle = balloon.emplace<Image>(picture).width() / 2;
    auto& text = balloon.emplace<GameText>(words, GameText::TYPE_SMALL_DARK, icon);
    // With the pivot at half its width, the text is centred on the picture however long it is.
    text.pivotX = text.WIDTH / 2;
    text.setPosition(middle, textY);
}

}  // namespace

MapBellsAmount::MapBellsAmount(int world) {
    fill(*this, "empty_balloon"_hud, " x " + std::to_string(gateInto(world).bells), TextIcon::Bell, TextY);
}

bool MapBellsAmount::isGateOpen(int world) {
    return gateInto(world).isOpen();
}

MapTimeRecord::MapTimeRecord(int world) {
    const auto times = Utils.Slot.levelTime.begin() + (world - 1) * LevelsPerWorld;
    fill(*this, "time_balloon"_hud, std::to_string(std::accumulate(times, times + LevelsPerWorld, 0)), TextIcon::None,
         Utils.EnableFontStrings ? SystemTextY : TextY);
}

bool MapTimeRecord::isWorldFinished(int world) {
    // Winning the final level sets the entry after the secret levels; winning any other earns the next.
    const int lastLevel = world * LevelsPerWorld;
    // Entries count from 0, so for world 2 entry 16 stands for level 17.
    return Utils.Slot.levelSeqUnlocked[lastLevel == FinalLevel ? LevelCount : lastLevel];
}
