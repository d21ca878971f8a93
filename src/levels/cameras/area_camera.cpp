/*
 * Drives a scripted camera by handing member behaviours to the base camera as the areas ask for
 * them. Each frame runs the x areas, the main areas and the extra frame work, then corrects y
 * where the view is shorter than usual. The correction comes last because it needs the y and the
 * behaviour that the areas settled on.
 */
#include "levels/cameras/area_camera.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "entities/hero.hpp"
#include "levels/level.hpp"
#include "platform/screen_size.hpp"
#include "utils.hpp"

namespace {

/// Shorter than a frame.
constexpr double InstantPanTime = 0.01;

template <class Tween>
Tween& aimed(Tween& tween, double start, double end, double seconds) {
    tween.start = start;
    tween.end = end;
    tween.time = seconds;
    return tween;
}

}  // namespace

void cueCamera(Level& level, Action cue) {
    // The cast gives null for a camera of another kind, and the cue is then dropped.
    if (auto* camera = dynamic_cast<AreaCamera*>(level.camera.get())) camera->cue(cue);
}

// Binds layout to the level's data, which must exist before the camera is made and outlive it.
AreaCamera::AreaCamera(Level& level)
    : GameCamera(level),
      layout(*level.levelData),
      xFollow(level),
      xCentred(level),
      xProgressive(level),
      yTunnel(level) {}

void AreaCamera::cue(Action cue) {
    xArea.cue(cue);
    area.cue(cue);
}

void AreaCamera::updateAreas() {
    xArea.update();
    area.update();
    if (frameWork) frameWork();
    keepHeroInShortFrame();
}

void AreaCamera::keepHeroInShortFrame() {
    const double slack = DesktopView.height - HEIGHT;
    // A pan that moves x in y's place leaves y where it stood, so there is no frame to leave.
    const bool movesY = isVerBehaviour(yFixed) || isVerBehaviour(yTween) || isVerBehaviour(yTunnel) ||
                        (yCentred && isVerBehaviour(*yCentred));
    if (slack <= 0 || !movesY) return;
    const double framed = y;
    // A tile of room over the cat's head, so that a leap shows where it lands.
    const double top = heroY() - TileSize;
    // The view's bottom edge is the sea bed of a swimming cat, so that it keeps a tile of water to sink into.
    const double bottom = heroY() + Hero::Size + (isHeroInWater() ? TileSize : 0);
    if (top < y) {
        y = top;
    } else if (bottom > y + HEIGHT) {
        y = bottom - HEIGHT;
    }
    // The clamp has the last word: framed at 100 with a slack of 40, y stays within 60 to 140 even
    // if that loses the cat. The early return keeps slack positive, so the bounds are in order.
    y = std::clamp(y, framed - slack, framed + slack);
}

void AreaCamera::openOn(int firstArea, double topMargin) {
    area.enter(firstArea);
    TOP_MARGIN = topMargin;
    // This follows the entering, because a tweenY there sets the time again and would undo the
    // shortening.
    finishTweenY();
}

void AreaCamera::openFromTop(int firstArea) {
    // A tweenY on entering takes its start from y at that moment, so it begins at 0; moving y to
    // the cat afterwards does not change that start.
    y = 0;
    area.enter(firstArea);
    x = truncToInt(heroX() - WIDTH * 0.5);
    y = truncToInt(heroY() - HEIGHT * 0.5);
}

void AreaCamera::followX() {
    changeHorBehaviour(xFollow);
}

void AreaCamera::centreX() {
    changeHorBehaviour(xCentred);
}

void AreaCamera::centreXProgressively() {
    changeHorBehaviour(xProgressive);
}

void AreaCamera::fixX(double target) {
    // The member itself is passed on, so the behaviour lasts as long as the camera.
    changeHorBehaviour(xFixed = StaticHorBehaviour(target));
}

void AreaCamera::tweenX(double target, double seconds) {
    changeHorBehaviour(aimed(xTween, x, target, seconds));
}

void AreaCamera::holdX(double middle, double width, std::optional<double> seconds) {
    // A view of 400 cannot hold a stretch of 480, so it follows the cat and seconds goes unused.
    if (WIDTH < width) {
        followX();
    } else if (seconds) {
        tweenX(middle - HALF_WIDTH, *seconds);
    } else {
        fixX(middle - HALF_WIDTH);
    }
}

void AreaCamera::centreY(double shift) {
    changeVerBehaviour(yCentred.emplace(level, shift));
}

void AreaCamera::tunnelY() {
    changeVerBehaviour(yTunnel);
}

void AreaCamera::fixY(double target) {
    changeVerBehaviour(yFixed = StaticVerBehaviour(target));
}

void AreaCamera::tweenY(double target, double seconds) {
    changeVerBehaviour(aimed(yTween, y, target, seconds));
}

void AreaCamera::finishTweenY() {
    yTween.time = InstantPanTime;
}

void AreaCamera::fixXInsteadOfY(double target) {
    // A horizontal behaviour goes into the vertical slot; keepHeroInShortFrame then finds no y
    // behaviour in charge and leaves y alone.
    changeVerBehaviour(xFixedInsteadOfY = StaticHorBehaviour(target));
}

void AreaCamera::tweenXInsteadOfY(double target, double seconds) {
    changeVerBehaviour(aimed(xTweenInsteadOfY, x, target, seconds));
}

void AreaCamera::jumpToHero() {
    x = heroX() - WIDTH * 0.5;
    y = heroY() - HEIGHT * 0.5;
}

const Hero& AreaCamera::hero() const {
    return level.hero();
}

double AreaCamera::heroX() const {
    return hero().xPos;
}

double AreaCamera::heroY() const {
    return hero().yPos;
}

bool AreaCamera::isHeroStanding() const {
    return hero().isIn(HeroState::Standing);
}

bool AreaCamera::isHeroInWater() const {
    return hero().IS_IN_WATER;
}

bool AreaCamera::isDoorUnlocked(int door) {
    return Utils.Slot.doorUnlocked[door];
}
