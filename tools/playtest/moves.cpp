#include "playtest/moves.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "display/button.hpp"
#include "entities/hero.hpp"
#include "interfaces/map/world_map.hpp"
#include "levels/level.hpp"
#include "playtest/hands.hpp"
#include "playtest/session.hpp"
#include "utils.hpp"

namespace playtest {

using namespace HeroState;

namespace {

/// How far the cat coasts for each pixel per frame of its speed.
constexpr double CoastOnGround = 9;
constexpr double CoastOnIce = 32;
constexpr double StillSpeed = 0.1;
constexpr double StandTolerance = 6;
constexpr double SwimTolerance = 10;
constexpr double LastJumpTolerance = 10;
constexpr int WidestShaft = 6 * TileSize;
constexpr int FramesBetweenTaps = 12;
constexpr int ButtonPatience = 600;
/// More than it takes to cross the map's band from one edge to the other on the shortest view.
constexpr int MostVerticalDrags = 8;
/// Frames in which the map stands still before a route takes it to have come to rest after a drag.
constexpr int FramesAtRest = 3;

/// From the wall that the cat is on to the one opposite, at that height.
double widthOfShaft(const Hero& cat, double y) {
    int width = TileSize;
    while (width < WidestShaft && isOpen(cat.tileAt(Hero::Size / 2 - sign(cat.DIRECTION) * width, y - cat.yPos))) {
        width += TileSize;
    }
    return width;
}

/// About how much higher a wall jump meets the other side of a shaft.
double wallJumpRise(double shaftWidth) {
    constexpr Point Peak{45, 51};
    constexpr double PeakToLevel = 30;
    const double pastPeak = shaftWidth - Hero::Size / 2 - Peak.x;
    const double share = pastPeak / (pastPeak < 0 ? Peak.x : PeakToLevel);
    return Peak.y * std::max(0.0, 1 - share * share);
}

void findButtons(Node& node, std::vector<Button*>& buttons) {
    if (!node.visible) return;
    if (auto* button = dynamic_cast<Button*>(&node)) buttons.push_back(button);
    if (auto* container = dynamic_cast<Container*>(&node)) {
        container->forEachChild([&](Node& child) { findButtons(child, buttons); });
    }
}

/// The buttons whose middle a finger can reach, with that point.
std::vector<std::pair<std::string, Point>> reachableButtons(Stage& stage) {
    std::vector<Button*> buttons;
    findButtons(stage, buttons);
    std::vector<std::pair<std::string, Point>> reachable;
    for (Button* button : buttons) {
        const Point middle = button->upFace.localToGlobal(button->upFace.localBounds().centre());
        const Rect screen{0, 0, 1.0 * stage.stageWidth, 1.0 * stage.stageHeight};
        if (button->isEnabled() && screen.contains(middle) && stage.hitTest(middle) == button) {
            reachable.emplace_back(button->name, middle);
        }
    }
    return reachable;
}

}  // namespace

bool isOnGround(const Hero& cat) {
    return cat.isIn(Standing, Walking, Running, Braking, Turning, TurningWalking, StandingWater, StandingHole,
                    WalkingHole, TurningHole, TurningWalkingHole);
}

bool isOnWall(const Hero& cat) {
    return cat.isIn(Climbing, Drifting, Sliding);
}

Direction Moves::sideOf(double x) const {
    return x < session.hero().xPos ? LEFT : RIGHT;
}

void Moves::walk(Direction side, const Goal& isDone) {
    while (!isDone()) walkOneFrame(side);
}

void Moves::walkOneFrame(Direction side) {
    const Hero& cat = session.hero();
    if (cat.isIn(Running) && cat.DIRECTION == side) {
        brake();
    } else if (!hands.wouldDoubleTap(side)) {
        hands.hold(side);
    }
    hands.wait();
}

/// A touch of the other side turns a run into a walk.
void Moves::brake() {
    hands.hold(opposite(session.hero().DIRECTION));
    hands.wait();
    hands.hold(std::nullopt);
}

void Moves::run(Direction side, const Goal& isDone) {
    while (!isDone()) {
        const Hero& cat = session.hero();
        const bool couldRun = cat.isIn(Walking) && cat.DIRECTION == side && !cat.IS_IN_MUD && hands.held() == side &&
                              !cat.level.isInputBlocked();
        couldRun ? hands.tapAgain(side) : hands.hold(side);
        hands.wait();
    }
}

void Moves::stroke(Direction side) {
    const Hero& cat = session.hero();
    if (cat.isIn(JumpingWater) && !cat.shownClip().isComplete()) {
        hands.hold(std::nullopt);
    } else if (hands.held() == side) {
        hands.hold(std::nullopt);
    } else {
        hands.hold(side);
    }
}

void Moves::swim(Direction side, const Goal& isDone) {
    while (!isDone()) {
        session.hero().IS_IN_WATER ? stroke(side) : hands.hold(side);
        hands.wait();
    }
}

void Moves::swimPast(Point mark) {
    const Direction side = sideOf(mark.x);
    swim(side, [&] {
        while (sideOf(mark.x) == side && session.hero().IS_IN_WATER && session.hero().yPos < mark.y &&
               !isOnGround(session.hero())) {
            hands.hold(std::nullopt);
            hands.wait();
        }
        return sideOf(mark.x) != side;
    });
}

void Moves::swimTo(Point target) {
    while (true) {
        const Hero& cat = session.hero();
        const Point way = target - cat.position();
        const bool isAcross = std::abs(way.x) <= SwimTolerance;
        if (isAcross && std::abs(way.y) <= SwimTolerance) return;

        // No stroke goes down, and every stroke lifts: the cat bobs along about the target's height.
        const bool isLow = way.y < -SwimTolerance / 2 || (cat.isIn(StandingWater) && !isAcross);
        if (!cat.IS_IN_WATER) {
            hands.hold(sideOf(target.x));
        } else if (isLow) {
            stroke(sideOf(target.x));
        } else {
            hands.hold(std::nullopt);
        }
        hands.wait();
    }
}

void Moves::climbOneFrame(Direction& side, bool mustLeaveWall) {
    const Hero& cat = session.hero();
    if (cat.isIn(Drifting, Sliding) || (mustLeaveWall && isOnWall(cat))) side = opposite(cat.DIRECTION);
    walkOneFrame(side);
}

void Moves::climb(Direction side, const Goal& isDone) {
    while (!isDone()) climbOneFrame(side, false);
}

void Moves::climbOut(Direction side, double y, Direction exit) {
    while (!isOnGround(session.hero()) || session.hero().yPos > y) {
        const Hero& cat = session.hero();
        // The last jump should meet the wall at its lip: from any higher, the cat sails over a narrow top.
        const bool isOppositeExit = isOnWall(cat) && cat.DIRECTION != exit;
        const double tooHigh = isOppositeExit ? y + wallJumpRise(widthOfShaft(cat, y + Hero::Size)) - cat.yPos : 0;
        if (tooHigh > LastJumpTolerance) {
            hands.hold(std::nullopt);
            hands.wait();
        } else {
            climbOneFrame(side, isOppositeExit && tooHigh > -LastJumpTolerance);
        }
    }
}

void Moves::wallJump() {
    if (!isOnWall(session.hero())) throw std::runtime_error("the cat is on no wall");
    while (session.hero().isIn(Climbing) && hands.held()) hands.wait();
    hands.hold(opposite(session.hero().DIRECTION));
    hands.wait();
}

void Moves::stop() {
    while (!isOnGround(session.hero()) || std::abs(session.hero().xVel) >= StillSpeed || hands.held()) {
        session.hero().isIn(Running) ? brake() : hands.hold(std::nullopt);
        hands.wait();
    }
}

void Moves::standAt(double x) {
    do {
        const Direction side = sideOf(x);
        walk(side, [&] {
            const Hero& cat = session.hero();
            const double coast = cat.xVel * (cat.IS_ON_ICE ? CoastOnIce : CoastOnGround);
            return (x - cat.xPos - coast) * sign(side) <= StandTolerance / 2;
        });
        stop();
    } while (std::abs(x - session.hero().xPos) > StandTolerance);
}

void Moves::talk() {
    hands.hold(std::nullopt);
    while (!session.currentLevel().isInCutscene()) hands.wait();
    for (int frame = 1; session.currentLevel().isInCutscene() && !Utils.isPanelOn(); ++frame) {
        if (frame % FramesBetweenTaps == 0) hands.tapScreen();
        hands.wait();
    }
}

void Moves::click(const std::string& name) {
    hands.hold(std::nullopt);
    std::optional<Point> before;
    std::string others;
    for (int frame = 0; frame < ButtonPatience; ++frame) {
        std::optional<Point> now;
        others.clear();
        for (const auto& [other, middle] : reachableButtons(session.platform.stage)) {
            if (other == name) now = middle;
            others += " \"" + other + '"';
        }
        if (now && now == before) {
            hands.tap(*now);
            return hands.wait();
        }
        before = now;
        hands.wait();
    }
    throw std::runtime_error("no such button came to rest; in reach are:" + others);
}

void Moves::awaitMap() {
    hands.hold(std::nullopt);
    while (!session.worldMap() || session.game().fade() || session.worldMap()->state() != WorldMap::State::Normal) {
        hands.wait();
    }
}

void Moves::pick(int level) {
    awaitMap();
    const WorldMap& map = *session.worldMap();
    const Point button = map.mapLevels.getLevelButtonCoordinates(level);
    const auto cameraAt = [&] { return Point{1.0 * map.mapCamera.xPos(), 1.0 * map.mapCamera.yPos()}; };
    const auto isInView = [&](double start, double cameraAt, int size) {
        const double at = start - cameraAt;
        return at >= 0 && at + MapLevels::ButtonSize <= size;
    };
    const std::string failure = "the view does not scroll to level " + std::to_string(level);
    while (!isInView(button.x, cameraAt().x, Utils.WIDTH)) {
        // Along the top edge, between the counters and the buttons, where there is nothing to tap; a short view can
        // show a button there too, and a drag that starts on a button does not move the map.
        const double pull = (button.x < cameraAt().x ? 0.45 : -0.45) * Utils.SCREEN_WIDTH;
        const Point usual{Utils.SCREEN_WIDTH * 0.5, 0};
        const double before = cameraAt().x;
        hands.drag(isOnButton(usual * (1 / Utils.GFX_SCALE)) ? freeSpot(0) : usual, {pull, 0});
        if (cameraAt().x == before) throw std::runtime_error(failure);
    }
    // A short view also scrolls up and down; the finger starts near the top or the bottom, where no button lies.
    for (int tries = 0; !isInView(button.y, cameraAt().y, Utils.HEIGHT); ++tries) {
        if (tries == MostVerticalDrags) throw std::runtime_error(failure);
        const bool isAbove = button.y < cameraAt().y;
        const double pull = (isAbove ? 0.45 : -0.45) * Utils.SCREEN_HEIGHT;
        hands.drag(freeSpot(isAbove ? 0.1 : 0.9), {0, pull});
    }
    // A button at the view's edge can lie under the counters or the corner buttons. Once the map has come to rest,
    // with no panel fading over it, and the button is still out of reach, it is drawn towards the middle.
    const std::string name = "level " + std::to_string(level);
    const auto isReachable = [&] {
        return std::ranges::any_of(reachableButtons(session.platform.stage),
                                   [&](const auto& found) { return found.first == name; });
    };
    for (int tries = 0; !isReachable(); ++tries) {
        for (int still = 0; still < FramesAtRest && !isReachable();) {
            const Point was = cameraAt();
            hands.wait();
            const bool isStill = cameraAt() == was && !Utils.isPanelOn() && !session.game().fade() &&
                                 map.state() == WorldMap::State::Normal;
            still = isStill ? still + 1 : 0;
        }
        if (isReachable()) break;
        if (tries == MostVerticalDrags) throw std::runtime_error(failure);
        const Point middle = button + Point{MapLevels::ButtonSize / 2.0, MapLevels::ButtonSize / 2.0} - cameraAt();
        const Point toCentre = Point{Utils.WIDTH / 2.0, Utils.HEIGHT / 2.0} - middle;
        if (std::abs(toCentre.x) / Utils.WIDTH > std::abs(toCentre.y) / Utils.HEIGHT) {
            hands.drag(freeSpot(0), {toCentre.x * Utils.GFX_SCALE, 0});
        } else {
            hands.drag(freeSpot(toCentre.y > 0 ? 0.1 : 0.9), {0, toCentre.y * Utils.GFX_SCALE});
        }
    }
    click(name);
}

bool Moves::isOnButton(Point spot) const {
    const WorldMap& map = *session.worldMap();
    const Point camera{1.0 * map.mapCamera.xPos(), 1.0 * map.mapCamera.yPos()};
    for (int level = 1; level <= LevelCount; ++level) {
        const Point corner = map.mapLevels.getLevelButtonCoordinates(level) - camera;
        if (Rect{corner.x, corner.y, MapLevels::ButtonSize, MapLevels::ButtonSize}.contains(spot)) return true;
    }
    return false;
}

Point Moves::freeSpot(double heightShare) const {
    for (double x = Utils.WIDTH * 0.5; x < Utils.WIDTH; x += MapLevels::ButtonSize / 2.0) {
        const Point spot{x, Utils.HEIGHT * heightShare};
        if (!isOnButton(spot)) return spot * Utils.GFX_SCALE;
    }
    throw std::runtime_error("no free spot on the map to drag from");
}

void Moves::choose(Cat cat) {
    click("cat");
    click(std::to_string(static_cast<int>(cat)));
    while (Utils.isPanelOn()) hands.wait();
    if (session.hero().cat() != cat) throw std::runtime_error("the cat did not change: is it owned?");
}

}  // namespace playtest
