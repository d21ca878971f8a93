/*
 * Moves the map's view by drag, glide, spring and shake. Touches only record where the finger is;
 * update() does the moving once a frame, then limits x and y, and last works out the shake. The
 * shake is kept apart from x and y and added when the position is read, so it never shifts the
 * resting view. Positions in x and y are fractional in between, but are handed out as whole
 * numbers.
 */
#include "interfaces/map/map_camera.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "utils.hpp"

namespace {

constexpr int MiddleY = (MapCamera::TOP_MARGIN + MapCamera::BOTTOM_MARGIN) / 2;
/// Shares of what is left, for each frame.
constexpr double FollowRate = 0.5;
constexpr double SpringRate = 0.25;
constexpr double GlideFriction = 0.9;
/// The share of a drag's speed that the glide starts with.
constexpr double FlingShare = 0.75;
constexpr double ShakeDecay = 0.85;

}  // namespace

MapCamera::MapCamera()
    : WIDTH(Utils.WIDTH + 1),
      x(std::max(LEFT_MARGIN, Utils.Slot.gameVariables[GameSlot::VARIABLE_MAP])),
      y(MiddleY - Utils.HEIGHT / 2),
      touchListener(Utils.rootStage->touched, [this](const Touch& touch) { onTouch(touch); }) {}

int MapCamera::xPos() const {
    return truncToInt(x + shakeOffset.x);
}

int MapCamera::yPos() const {
    return truncToInt(y + shakeOffset.y);
}

void MapCamera::setXPos(double value) {
    x = truncToInt(value);
}

void MapCamera::setYPos(double value) {
    y = truncToInt(value);
}

void MapCamera::centreOn(double mapY) {
    y = truncToInt(mapY - Utils.HEIGHT / 2.0);
    keepInBand();
}

double MapCamera::lowestY() const {
    return std::max(0, BOTTOM_MARGIN - TOP_MARGIN - Utils.HEIGHT);
}

void MapCamera::keepInBand() {
    if (lowestY() == 0) {
        // The view is taller than the band: a height of 320 gives 168 - 160 = 8, so the band lies
        // in its middle.
        y = MiddleY - Utils.HEIGHT / 2;
        return;
    }
    const double top = TOP_MARGIN;
    const double clamped = std::clamp(y, top, top + lowestY());
    // Drops the vertical speed at the band's edge, so that a glide doesn't go on pushing against
    // it.
    if (clamped != y) lagY = 0;
    y = clamped;
}

void MapCamera::place(Node& node, Point mapPosition) const {
    node.setPosition(floorToInt(mapPosition.x - xPos()), floorToInt(mapPosition.y - yPos()));
}

void MapCamera::shake(double power, bool endless) {
    isShaking = true;
    shakePower = power;
    // A plain shake restarts the rhythm. Asked for in every frame it would never jolt, because
    // updateShake() skips the frame in which no jolt is due.
    if (!endless) isJoltDue = false;
}

void MapCamera::onTouch(const Touch& touch) {
    if (!takesTouches || touch.isOnButton) return;
    const Point point = touch.position * Utils.GFX_INV_SCALE;
    // Nothing under a panel can be touched, but a drag that began before it opened may still end.
    if (touch.phase == TouchPhase::Began && !Utils.isPanelOn()) {
        callSafely(onTap, Point{xPos() + point.x, yPos() + point.y});
        // With both points under the finger the lag begins at 0, which stops a glide that is still
        // running.
        anchor = finger = point;
        isPressed = true;
    } else if (touch.phase == TouchPhase::Moved && isPressed) {
        isMovingRight = point.x >= finger.x;
        finger = point;
    } else if (touch.phase == TouchPhase::Ended && isPressed) {
        letGo();
    }
}

void MapCamera::letGo() {
    isPressed = false;
    lag *= FlingShare;
    lagY *= FlingShare;
}

void MapCamera::update() {
    // A touch that was cancelled, as when the window loses the focus, never ends.
    if (isPressed && Utils.rootStage->touches().empty()) letGo();

    if (isPressed) {
        lag = (finger.x - anchor.x) * gain;
        // The anchor and the view move by the same amount: a finger 20 ahead moves the view by 10,
        // then 5, and so on.
        anchor.x += lag * FollowRate;
        x -= lag * FollowRate;
        lagY = finger.y - anchor.y;
        anchor.y += lagY * FollowRate;
        y -= lagY * FollowRate;
    } else {
        glide();
    }
    resistOvershoot();
    keepInBand();
    if (isShaking) updateShake();
}

void MapCamera::glide() {
    x -= lag;
    lag *= GlideFriction;
    y -= lagY;
    lagY *= GlideFriction;
    // Takes a quarter of the overshoot off each frame: 40 past a margin comes back by 10.
    x -= overshoot() * SpringRate;
}

double MapCamera::overshoot() const {
    return x < LEFT_MARGIN ? x - LEFT_MARGIN : std::max(0.0, x + WIDTH - RIGHT_MARGIN);
}

void MapCamera::resistOvershoot() {
    const double past = overshoot();
    if (past == 0) return;
    // A finger moving right lowers x, which leads inward from the right margin and outward from
    // the left one.
    const bool isPulledInward = isMovingRight == (past > 0);
    // The drag weakens on the way out: 24 past the margin it counts half, at 48 not at all.
    gain = isPulledInward ? 1 : std::max(0.0, 1 - std::abs(past) / Overshoot);
    if (past < -Overshoot) x = LEFT_MARGIN - Overshoot;
    if (past > Overshoot) x = RIGHT_MARGIN + Overshoot - WIDTH;
}

void MapCamera::updateShake() {
    // Lets through every second frame. A shake of power 6 falls below 1 at its twelfth jolt, so it
    // ends after 24 updates.
    if (!std::exchange(isJoltDue, !isJoltDue)) return;
    const double angle = randomAngle();
    shakeOffset = Point{std::sin(angle), std::cos(angle)} * shakePower;
    shakePower *= ShakeDecay;
    if (std::abs(shakePower) < 1) {
        isShaking = false;
        shakeOffset = {};
    }
}
