/*
 * Turns a level number into a layout name and a plan, and those two into a level. The level takes
 * its camera and scripts from the plan's makers, then passes each frame and the win on to the
 * scripts in the plan's order. A number that is no level's leads to the test map with an empty
 * plan.
 */
#include "levels/worlds/level_factory.hpp"

#include <array>

#include "levels/cameras/screen_camera.hpp"
#include "levels/layout_file.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "levels/worlds/level_plan.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace {

class ScriptedLevel : public Level {
public:
    ScriptedLevel(LayoutClip layout, LevelPlan plan) : Level(std::move(layout)), plan(std::move(plan)) {}

    // The level's own handling of the win is finished before the first script hears of it.
    void won() override {
        Level::won();
        for (const auto& script : scripts) script->won();
    }

private:
    std::unique_ptr<ScreenCamera> getCamera() override { return plan.camera ? plan.camera(*this) : Level::getCamera(); }

    void initScript() override {
        for (const auto& makeScript : plan.scripts) scripts.push_back(makeScript(*this));
    }

    void updateScript() override {
        for (const auto& script : scripts) script->update();
    }

    const LevelPlan plan;
    std::vector<std::unique_ptr<LevelScript>> scripts;
};

}  // namespace

std::string layoutNameOf(int level) {
    if (!isRealLevel(level)) return "TestMap";
    return "Map" + std::to_string(worldOf(level)) + "_" + std::to_string(numberInWorld(level));
}

LevelPlan planOf(int level) {
    // Holds functions, not tables, so a lookup builds the table of one world only.
    constexpr std::array Worlds{world1Plan, world2Plan, world3Plan, world4Plan, world5Plan, world6Plan};
    if (!isRealLevel(level)) return {};
    // The row is found by its place in the table, not by its `number`. Level 50 is the ninth of
    // world 2, so it takes `Worlds[1]` and row 8; a table that is too short makes `at` throw.
    return Worlds[worldOf(level) - 1]().at(numberInWorld(level) - 1);
}

std::unique_ptr<Level> createLevel(LayoutClip layout, LevelPlan plan) {
    return Level::create<ScriptedLevel>(std::move(layout), std::move(plan));
}

std::unique_ptr<Level> createCurrentLevel() {
    const int level = Utils.CurrentLevel;
    return createLevel(loadLayout(Utils.platform->assets, layoutNameOf(level)), planOf(level));
}
