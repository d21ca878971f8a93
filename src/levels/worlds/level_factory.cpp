#include "levels/worlds/level_factory.hpp"

#include "levels/layout_file.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

std::string layoutNameOf(int level) {
    if (!isRealLevel(level)) return "TestMap";
    return "Map" + std::to_string(worldOf(level)) + "_" + std::to_string(numberInWorld(level));
}

std::unique_ptr<Level> createCurrentLevel() {
    // TODO(scripts): the level's own camera and events, through getCamera, initScript, updateScript and won
    return Level::create(loadLayout(Utils.platform->assets, layoutNameOf(Utils.CurrentLevel)));
}
