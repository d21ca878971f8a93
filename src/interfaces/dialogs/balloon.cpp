/*
 * Draws a stretchable frame from mirrored pieces and takes it from waiting through growing and
 * staying to shrinking and over. fadeIn() and fadeOut() start a tween on `area` and `shift`;
 * update() then has to be called regularly, to lay the pieces out from those two values and to
 * move the state on when the tween is complete. The pointer keeps its place while the box slides
 * sideways, so the box seems to come out of it. setOffset() belongs before fadeIn(), because it
 * also puts the box itself over the pointer.
 */
#include "interfaces/dialogs/balloon.hpp"

#include <algorithm>

#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr State Waiting{"IS_WAITING_STATE"};
constexpr State Entering{"IS_ENTERING_STATE"};
constexpr State Staying{"IS_STAYING_STATE"};
constexpr State Exiting{"IS_EXITING_STATE"};
constexpr State Over{"IS_OVER_STATE"};
constexpr Action Start{"START_ACTION"};
constexpr Action Exit{"EXIT_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr TweenTiming Growth{.seconds = 0.1, .rounded = true};
constexpr double SmallestShare = 0.1;
constexpr int LeastWidth = 16;
constexpr int LeastHeight = 8;

constexpr int CornerSize = 5;
constexpr int ArrowMiddle = 3;
/// The pointer covers the bottom edge's line, so that the two are one shape.
constexpr int ArrowOverlap = 2;

/// Puts a picture at a corner or an edge of the frame, mirrored so that its top left side is outermost.
Image& placePiece(Image& piece, Point outside, Point facing) {
    piece.setPosition(outside);
    piece.scaleX = facing.x;
    piece.scaleY = facing.y;
    return piece;
}

}  // namespace

Balloon::Balloon(int width, int height)
    : WIDTH(width),
      HEIGHT(height),
      arrow("dialog_arrow"_hud),
      area(smallestArea()),
      tween(Utils.animationClock, Growth) {
    // The growth is made once and set going again each time.
    tween.stop();
    addChild(pieces);
    // The frame is made once, in the order in which it is drawn, and only moved as the balloon grows.
    centre = &pieces.emplace<Image>("dialog_full"_hud);
    for (Side& side : sides) {
        side = {&pieces.emplace<Image>("dialog_border"_hud), &pieces.emplace<Image>("dialog_border_side"_hud),
                &pieces.emplace<Image>("dialog_corner"_hud), &pieces.emplace<Image>("dialog_corner"_hud)};
    }
    // Added after the pieces so that it lies over the bottom line. Its y is set only here, because
    // adaptToArea() keeps the bottom of the box at HEIGHT whatever the size.
    addChild(arrow);
    arrow.pivotX = ArrowMiddle;
    arrow.y = HEIGHT - ArrowOverlap;
    setOffset(0);

    // Exit is accepted before the growth has ended or even begun. Exiting has no rule for Exit, so
    // a second fadeOut() does not start the shrinking again.
    stateMachine.setRules({
        {Waiting, Start, Entering},
        {Entering, End, Staying},
        {Waiting, Exit, Exiting},
        {Entering, Exit, Exiting},
        {Staying, Exit, Exiting},
        {Exiting, End, Over},
    });
    stateMachine.setFunctionToState(Entering, [this] { tweenTo(Point(WIDTH, HEIGHT), 0); });
    stateMachine.setFunctionToState(Exiting, [this] { tweenTo(smallestArea(), pointerOffset); });
    stateMachine.setState(Waiting);
}

void Balloon::setOffset(int amount) {
    // However near the screen's edge the speaker stands, the pointer stays on the frame.
    const int reach = std::max(WIDTH / 2 - CornerSize - ArrowMiddle, 0);
    // A width of 100 gives a reach of 50 - 5 - 3 = 42. For narrow balloons the reach is held at 0,
    // since std::clamp needs a lower bound that does not exceed the upper one.
    shift = pointerOffset = std::clamp(amount, -reach, reach);
    arrow.x = WIDTH / 2 + pointerOffset;
    adaptToArea();
}

void Balloon::reset() {
    // A tween left running would go on changing the area and shift that are set back here.
    tween.stop();
    area = smallestArea();
    stateMachine.setState(Waiting);
    setOffset(0);
}

void Balloon::fadeIn() {
    stateMachine.performAction(Start);
}

void Balloon::fadeOut() {
    stateMachine.performAction(Exit);
}

bool Balloon::isStaying() const {
    return stateMachine.isIn(Staying);
}

bool Balloon::isOver() const {
    return stateMachine.isIn(Over);
}

void Balloon::update() {
    if (!stateMachine.isIn(Entering, Exiting)) return;
    // Laid out before the check below, so that the final size is drawn before the state changes
    // and the drawing stops.
    adaptToArea();
    if (tween.isComplete()) stateMachine.performAction(End);
}

Point Balloon::smallestArea() const {
    return Point(WIDTH, HEIGHT) * SmallestShare;
}

void Balloon::tweenTo(Point size, double sideways) {
    tween.restart(Utils.animationClock)
        .animate(area.x, size.x)
        .animate(area.y, size.y)
        .animate(shift, sideways);
}

void Balloon::adaptToArea() {
    // For a balloon of 100 by 40 the smallest area is 10 by 4, which is raised to 16 by 8. The
    // inside is then 6 by -2, so the centre and the upright edges stay hidden until the height
    // passes 10.
    const int width = std::max(truncToInt(area.x), LeastWidth);
    const int height = std::max(truncToInt(area.y), LeastHeight);
    const Rect box((WIDTH - width) / 2 + shift, HEIGHT - height, width, height);
    const Rect inside{box.x + CornerSize, box.y + CornerSize, box.width - 2 * CornerSize, box.height - 2 * CornerSize};
    centre->visible = !inside.isEmpty();
    centre->scaleX = centre->scaleY = 1;
    centre->setPosition({inside.x, inside.y});
    centre->setSize(inside.width, inside.height);
    // Side 0 holds the top edge and the left upright with its corners; side 1 holds the bottom
    // edge and the right upright with its corners, mirrored.
    for (int index = 0; index < 2; ++index) {
        const double side = index == 0 ? 1 : -1;
        const double x = side > 0 ? box.x : box.right();
        const double y = side > 0 ? box.y : box.bottom();
        placePiece(*sides[index].border, {inside.x, y}, {1, side}).setWidth(inside.width);
        sides[index].edge->visible = inside.height > 0;
        placePiece(*sides[index].edge, {x, inside.y}, {side, 1}).setHeight(inside.height);
        placePiece(*sides[index].top, {x, box.y}, {side, 1});
        placePiece(*sides[index].bottom, {x, box.bottom()}, {side, -1});
    }
}
