/*
 * Turns a player's intentions into key or touch events on the headless platform. Each input first
 * waits a random number of frames, and waiting steps the session, so the game moves on inside
 * these calls. The side being held is shared state: taps and drags let go of it first, and waiting
 * keeps its input alive.
 */
#include "playtest/hands.hpp"

#include "playtest/session.hpp"

namespace playtest {

namespace {

/// With up to 4 frames of lateness on top, this stays between a bouncing key and two separate taps.
constexpr int DoubleTapGap = 4;
constexpr int LongestDoubleTapGap = 13;
constexpr int KeyRepeatFrames = 2;
constexpr int DragFrames = 12;
/// Not the finger that taps.
constexpr int SteeringFinger = 1;

Key keyOf(Direction side) {
    return side == LEFT ? Key::Left : Key::Right;
}

}  // namespace

Hands::Hands(Session& session, const Options& options)
    : session(session), usesTouch(options.touch), late(options.late), reflexes(options.seed) {}

void Hands::hold(std::optional<Direction> side) {
    // No change costs no frames, so a caller may repeat the same wish.
    if (side == holding) return;
    hesitate();
    HeadlessPlatform& platform = session.platform;
    if (holding) {
        usesTouch ? platform.touchUp(fingerOn(*holding), SteeringFinger) : platform.release(keyOf(*holding));
        // Remembered with the frame, to tell later whether a new press would come too soon.
        lastSide = holding;
        letGoAt = session.frame();
    }
    if (side) usesTouch ? platform.touchDown(fingerOn(*side), SteeringFinger) : platform.press(keyOf(*side));
    holding = side;
}

void Hands::tapAgain(Direction side) {
    hold(std::nullopt);
    wait(DoubleTapGap);
    hold(side);
}

bool Hands::wouldDoubleTap(Direction side) const {
    // After letting go in frame 100, a press of the same side counts as a double tap up to frame
    // 113.
    return !holding && lastSide == side && session.frame() - letGoAt <= LongestDoubleTapGap;
}

void Hands::tap(Point position) {
    hold(std::nullopt);
    hesitate();
    session.platform.tap(position);
}

void Hands::drag(Point from, Point distance) {
    hold(std::nullopt);
    hesitate();
    session.platform.touchDown(from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Moves a twelfth of the way each frame, and the last step lands exactly on the end.
        session.platform.touchMove(from + distance * (1.0 * frame / DragFrames));
        wait();
    }
    wait(DragFrames);
    session.platform.touchUp(from + distance);
}

void Hands::tapScreen() {
    const Stage& stage = session.platform.stage;
    tap({stage.stageWidth * 0.5, stage.stageHeight * 0.95});
}

void Hands::pressBack() {
    hesitate();
    session.platform.pressBack();
}

void Hands::wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A held key repeats and a resting finger trembles, which is how a hold outlasts a cutscene.
        if (holding && session.frame() % KeyRepeatFrames == 0) {
            HeadlessPlatform& platform = session.platform;
            usesTouch ? platform.touchMove(fingerOn(*holding), SteeringFinger) : platform.press(keyOf(*holding));
        }
        session.step();
    }
}

void Hands::hesitate() {
    // A lateness of 4 gives 0 to 4 frames, and 0 gives none. The seed fixes the sequence, so equal
    // seeds draw equal delays.
    wait(static_cast<int>(reflexes() % (late + 1)));
}

Point Hands::fingerOn(Direction side) const {
    const Stage& stage = session.platform.stage;
    return {stage.stageWidth * (side == LEFT ? 0.1 : 0.9), stage.stageHeight * 0.8};
}

}  // namespace playtest
