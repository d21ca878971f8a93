/*
 * Starts a headless session, brings it to a level or to the world map, and hides what lies over
 * the scene. The wanted area is then photographed view by view into one picture, with a callback
 * that moves the camera, so that one tiling loop serves both drawings. The picture becomes a
 * chart, which is written as a PNG, plain or ruled. Neither drawing steps the session once the
 * overlays are hidden, so the views belong to one moment of the game.
 */
#include "playtest/level_picture.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "assetc/art/png.hpp"
#include "assetc/common/files.hpp"
#include "interfaces/map/world_map.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"
#include "playtest/chart.hpp"
#include "playtest/session.hpp"
#include "playtest/starting_save.hpp"
#include "utils.hpp"

namespace playtest {

using assetc::art::Box;
using assetc::art::Colour;
using assetc::art::Picture;
using assetc::art::Pixel;

namespace {

// When this runs out, drawLevel stops waiting and draws the level as it then stands.
constexpr int LongestWalkIn = 10 * FramesPerSecond;

/// The invisible boxes that are worth seeing.
constexpr std::pair<std::string_view, Colour> MarkedBoxes[] = {
    {"HorPathScript", {255, 128, 0, 255}},
    {"VerPathScript", {255, 128, 0, 255}},
    {"GroupScript", {0, 255, 0, 255}},
    {"FullAreaCollisionScript", {255, 0, 0, 255}},
    {"DarkCollisionArea", {0, 0, 0, 255}},
    {"DarkCollisionEntranceArea", {255, 255, 255, 255}},
    {"AirCollisionScript1", {0, 255, 255, 255}},
    {"WaterStreamCollisionScript1", {0, 255, 255, 255}},
    {"WaterVerticalStreamCollisionScript1", {0, 255, 255, 255}},
};

/// All that a view of any shape can show of the world map.
constexpr Rect WholeWorldMap{0, 0, MapCamera::RIGHT_MARGIN + MapCamera::Overshoot, 336};

// Cuts the crop to the whole, so that a part reaching past the edge is dropped: of a crop from x
// 1900 and 300 wide, a level 2000 wide keeps 100. Without a crop the whole is shown.
Box areaToShow(const Rect& whole, const Options& options) {
    const Rect shown = options.crop.value_or(whole).intersection(whole);
    if (shown.isEmpty() || options.zoom < 1) throw std::runtime_error("that crop and zoom leave nothing to show");
    return {truncToInt(shown.x), truncToInt(shown.y), truncToInt(shown.width), truncToInt(shown.height)};
}

/// Hides the HUD, and whatever else lies over the level's own layers.
void hideOverlays() {
    Utils.rootMovie->forEachChild([](Node& node) { node.visible = &node == Utils.gameMovie; });
    bool isAboveLevel = false;
    Utils.gameMovie->forEachChild([&](Node& layer) {
        // The flag is tested before it is raised, so topWorld itself stays as it is and the layers
        // visited after it are hidden.
        if (isAboveLevel) layer.visible = false;
        isAboveLevel |= &layer == Utils.topWorld;
    });
}

/// Covers the area view by view. The far backdrop, which scrolls more slowly, shows a seam between two views.
Picture photograph(HeadlessPlatform& platform, const Box& area, const std::function<void(Pixel)>& moveView) {
    Picture scene(area);
    // With views 480 wide, an area from x 100 to 1100 takes views at 100, 580 and 1060. The last
    // reaches past the right edge, and the test against the area drops what lies beyond.
    for (int y = area.y; y < area.bottom(); y += Utils.HEIGHT) {
        for (int x = area.x; x < area.right(); x += Utils.WIDTH) {
            moveView({x, y});
            const Offscreen& view = platform.draw({Utils.WIDTH, Utils.HEIGHT});
            Box{x, y, Utils.WIDTH, Utils.HEIGHT}.forEachPixel([&](Pixel p) {
                // Red is packed highest: 0xFF8000 gives 255, 128 and 0.
                const Color rgb = view.colorAt(p.x - x, p.y - y);
                const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
                if (area.contains(p)) scene.set(p, {channel(16), channel(8), channel(0), 255});
            });
        }
    }
    return scene;
}

void markAreas(Chart& chart, const Level& level) {
    chart.markCells(*level.levelData);
    for (const LayoutSymbol& symbol : level.levelMap.children) {
        // A mirrored stream has its origin at its far edge.
        const Rect box = symbol.box().moved(-symbol.width * symbol.isFlipped(), -symbol.height * symbol.isFlippedVer());
        // The class name must match in full; a symbol that is not in the table gets no box.
        for (const auto& [symbolClass, colour] : MarkedBoxes) {
            if (symbol.symbolClass == symbolClass) chart.markBox(box, colour);
        }
    }
}

}  // namespace

void drawLevel(FreshAssets& assets, const Options& options, std::span<const Point> path, const std::string& file) {
    Session session(assets, options);
    session.enterLevel(options.level);
    while (!session.hasLevelBegun() && session.frame() < LongestWalkIn) session.step();

    Level& level = session.currentLevel();
    const Rect whole{0, 0, level.levelData->END_X, level.levelData->END_Y};
    const Box area = areaToShow(whole, options);
    hideOverlays();
    const auto moveView = [&level](Pixel corner) {
        level.camera->x = corner.x;
        level.camera->y = corner.y;
        // The level takes up the new corner here, so this has to follow both assignments.
        level.updateScreenPositions();
    };
    Chart chart(photograph(session.platform, area, moveView), options.zoom);
    if (options.areas) markAreas(chart, level);
    chart.markPath(path);
    assetc::writeFile(file, encodePng(options.plain ? chart.plain() : chart.ruled()));
}

void drawWorldMap(FreshAssets& assets, const Options& options, const std::string& file) {
    Session session(assets, options);
    // Emptied first, so that nothing already unlocked adds to what revealUpTo gives. A negative
    // count becomes 0, and one too large becomes LevelCount.
    Utils.Slot.levelSeqUnlocked = {};
    revealUpTo(std::clamp(options.revealed, 0, LevelCount), Utils.Slot);
    session.enterMap();
    // Time for the keepers' balloons to fade in.
    while (session.frame() < FramesPerSecond) session.step();

    hideOverlays();
    const auto moveView = [&map = *session.worldMap()](Pixel corner) {
        map.mapCamera.setXPos(corner.x);
        map.mapCamera.setYPos(corner.y);
        map.updateScreenPositions();
    };
    const Chart chart(photograph(session.platform, areaToShow(WholeWorldMap, options), moveView), options.zoom);
    assetc::writeFile(file, encodePng(options.plain ? chart.plain() : chart.ruled()));
}

}  // namespace playtest
