/*
 * Builds a level, brings the cat past its walk-in, and then plays whole frames under keys or
 * fingers. `start` is `build` followed by `skipWalkIn`, which updates the cutscene and the cat by
 * themselves. Wherever the cat is put by hand, `settleCamera` follows, so that the view is already
 * at rest there when the next frame is played.
 */
#include "support/level_test.hpp"

#include <utility>

#include "display/image.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/level_data.hpp"

namespace {

constexpr Color GridColor{0x867a9e};
constexpr int ThinCellHeight = 4;
constexpr int TapGapFrames = 4;
constexpr int LongestCameraTrip = 4096;

Key keyFor(Direction side) {
    return side == LEFT ? Key::Left : Key::Right;
}

}  // namespace

void LevelTest::start(LayoutClip layout, Cat cat) {
    build(std::move(layout), cat);
    skipWalkIn();
}

void LevelTest::build(LayoutClip layout, Cat cat) {
    // The old level goes first: assigning alone would build the new one while the old one still
    // lived.
    level.reset();
    Utils.Slot.gameVariables[GameSlot::VARIABLE_CAT] = static_cast<int>(cat);
    level = Level::create(std::move(layout));
}

void LevelTest::skipWalkIn() {
    // The cat starts on its spot, so that it needs no floor to run in over.
    hero().xPos = hero().originalXPos;
    const auto playWalkIn = [this] {
        level->cutscenesManager->update();
        hero().update();
    };
    // The base's `stepUntil` is named outright, because this class's own would update the whole
    // level.
    GameTest::stepUntil([this] { return hero().isIn(HeroState::LevelStart); }, playWalkIn);
    // The placed objects only start to heed a cat that they have seen posing.
    level->collisionsManager->update();
    GameTest::stepUntil([this] { return !level->isInCutscene(); }, playWalkIn);
    settleCamera();
    // Sounds of the walk-in would otherwise count in `timesPlayed`.
    platform.audio.effects.clear();
}

void LevelTest::step(int frames) {
    GameTest::step(frames, [this] { level->update(); });
}

int LevelTest::stepUntil(const std::function<bool()>& isDone, int limit) {
    return GameTest::stepUntil(
        isDone, [this] { level->update(); }, limit);
}

int LevelTest::stepUntil(State heroState, int limit) {
    SCOPED_TRACE(heroState.name());
    return stepUntil([&] { return hero().isIn(heroState); }, limit);
}

void LevelTest::hold(Direction side) {
    Utils.IS_ON_WINDOWS ? platform.press(keyFor(side)) : platform.touchDown(thumbSpot(side), side);
}

void LevelTest::release(Direction side) {
    Utils.IS_ON_WINDOWS ? platform.release(keyFor(side)) : platform.touchUp(thumbSpot(side), side);
}

void LevelTest::tap(Direction side, int frames) {
    hold(side);
    step(frames);
    release(side);
}

void LevelTest::run(Direction side) {
    hold(side);
    // The cat must really be walking to this side before the release, so that the later hold is a
    // second press. Another frame and a gap of 4 frames lie between the two.
    stepUntil([&] { return hero().DIRECTION == side && hero().isIn(HeroState::Walking); }, FramesPerSecond);
    step();
    release(side);
    step(TapGapFrames);
    hold(side);
    stepUntil(HeroState::Running, FramesPerSecond);
}

void LevelTest::placeHero(double x, double y) {
    hero().xPos = x;
    hero().yPos = y;
    hero().xVel = hero().yVel = 0;
    settleCamera();
}

int LevelTest::shownOnTop() {
    int count = 0;
    Utils.topWorld->forEachChild([&](const Node& child) { count += child.visible; });
    return count;
}

void LevelTest::screenshot(const std::string& name, int zoom) {
    Container grid;
    Utils.backWorld->addChildAtBack(grid);
    const LevelData& data = *level->levelData;
    for (int row = 0; row < data.T_HEIGHT; ++row) {
        for (int column = 0; column < data.T_WIDTH; ++column) {
            const TileValue value = data.getTileValueAt(column, row);
            if (isOpen(value)) continue;
            // A one-way cell shows as a strip 4 pixels high along its top, any other closed cell
            // as a full square.
            grid.emplace<Quad>(TileSize, isOneWay(value) ? ThinCellHeight : TileSize, GridColor)
                .setPosition(camera().toScreen(column * TileSize, row * TileSize));
        }
    }
    GameTest::screenshot(name, zoom);
}

void LevelTest::settleCamera() {
    for (int frame = 0; frame < LongestCameraTrip; ++frame) {
        const Point before{camera().x, camera().y};
        camera().update();
        // The first update that leaves the camera where it was ends the trip. The cap of 4096 ends
        // the loop for a camera that never rests, without failing the test.
        if (before == Point{camera().x, camera().y}) break;
    }
    // The camera has moved without the level, so the screen positions must catch up here.
    level->updateScreenPositions();
}

Point LevelTest::thumbSpot(Direction side) const {
    // On a stage of 400 by 200, the left thumb goes to (100, 120) and the right one to (300, 120).
    return {stage.stageWidth * (side == LEFT ? 0.25 : 0.75), stage.stageHeight * 0.6};
}
