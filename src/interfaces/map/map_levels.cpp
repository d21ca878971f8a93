/*
 * Turns the loader's level spots into buttons and shadows in the world, and keeps each one's map
 * position so that the camera can place it every frame. Both kinds are built at once and differ in
 * visibility, so a reveal has only to show a button that is already there. They are kept in
 * deques, because the scene and callers hold on to the nodes while more are added.
 */
#include "interfaces/map/map_levels.hpp"

#include <algorithm>
#include <string>

#include "game_utils/level_items.hpp"
#include "interfaces/map/map_camera.hpp"
#include "interfaces/map/map_loader.hpp"
#include "picture.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

template <class Spots>
auto* lastOf(Spots& spots, int level) {
    // Searches from the back, so if a level has several spots, the last in the layout wins.
    const auto found = std::find_if(spots.rbegin(), spots.rend(), [level](auto& spot) { return spot.level == level; });
    return found == spots.rend() ? nullptr : &*found;
}

const Frame& shadowPicture(int shape) {
    return Picture{Atlas::Hud, "button_shadow_tile_" + std::to_string(shape)}.frame();
}

}  // namespace

MapLevels::MapLevels(const MapLoader& loader) {
    for (const auto& [level, position, shape] : loader.mapLevels) {
        const bool isButton = shape == 0;
        Node& node = isButton ? static_cast<Node&>(addButton(level, position))
                              : shadows.emplace_back(level, position, shadowPicture(shape)).node;
        // A button shows if its level is unlocked, a shadow if it isn't, so the two never start
        // out visible together for one level.
        node.visible = Utils.Slot.levelUnlocked[level - 1] == isButton;
        Utils.world->addChild(node);
    }
}

Button& MapLevels::addButton(int level, Point position) {
    // Looked up once: a button keeps its pictures even if the level's items change later.
    const bool isComplete = LevelItems::HasAllItems(level);
    const Picture up = isComplete ? "mapLevelCompleteButton1"_hud : "mapLevelButton1"_hud;
    const Picture down = isComplete ? "mapLevelCompleteButton2"_hud : "mapLevelButton2"_hud;
    Button& button = buttons.emplace_back(level, position, up, down).node;
    button.name = "level " + std::to_string(level);
    button.onTriggered = [this, level] {
        SoundSystem::PlaySound("select");
        // onSelected is read at the press, so it can be set after the buttons are built.
        callSafely(onSelected, level);
    };
    return button;
}

void MapLevels::updateScreenPosition(const MapCamera& camera) {
    for (auto& button : buttons) camera.place(button.node, button.position);
    for (auto& shadow : shadows) camera.place(shadow.node, shadow.position);
}

void MapLevels::setOnTop() {
    for (auto& button : buttons) button.node.bringToFront();
}

void MapLevels::setButtonsEnabled(bool enabled) {
    for (auto& button : buttons) button.node.touchable = enabled;
}

Point MapLevels::getLevelButtonCoordinates(int level) const {
    // A hidden button counts too, so a reveal can ask where a level's button will be.
    const auto* button = lastOf(buttons, level);
    return button ? button->position : Point{};
}

Image* MapLevels::getShadow(int level) {
    auto* shadow = lastOf(shadows, level);
    return shadow ? &shadow->node : nullptr;
}

void MapLevels::setLevelButtonVisible(int level) {
    // Goes through all buttons, not just the last, and lifts each match above what was added
    // since.
    for (auto& button : buttons) {
        if (button.level != level) continue;
        button.node.visible = true;
        button.node.bringToFront();
    }
}
