/*
 * Gives the map's props their idle motion. A maker may first put its piece into a starting state,
 * then returns a closure that does one frame's work at each call and keeps its own counters; a
 * null result means that there is nothing to do in later frames. The closures hold references to
 * the piece or its sprite, so a piece must stay at its address for as long as its habit can run.
 */
#include "interfaces/map/decorations/habits.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "interfaces/map/map_balloons.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace Habits {

namespace {

constexpr int CycleFrames = 120;
constexpr int WatchFrames = 61;

constexpr int BalloonFadeFrames = 5;
constexpr double BalloonFadeStep = 0.3;

constexpr int HopHeight = 5;
constexpr int FramesAtTopOfHop = 3;
constexpr int FramesOfHop = 30;

Habit hopping(MapPiece& piece, int firstHop) {
    GameClip& clip = piece.sprite().gfxHandleClip();
    clip.showFrame(static_cast<int>(MapBoulderPicture::Resting));
    // The count starts below zero: with a firstHop of 60, the first 59 calls leave the boulder at
    // rest and the 60th starts the hop at frame 0.
    return [&piece, &clip, frame = -firstHop]() mutable {
        if (++frame < 0) return;
        frame %= CycleFrames;
        // Frames 0 to 2 stay at the top, at -5; frames 3 to 6 sink from -4 to -1, and frame 7 is
        // on the ground. The landed picture then shows up to frame 28.
        const int sunk = std::max(0, frame + 1 - FramesAtTopOfHop);
        piece.offset.y = std::min(0, sunk - HopHeight);
        const bool isSquashed = piece.offset.y == 0 && frame + 1 < FramesOfHop;
        clip.showFrame(static_cast<int>(isSquashed ? MapBoulderPicture::Landed : MapBoulderPicture::Resting));
    };
}

int framesToTwinkle() {
    return truncToInt(randomBetween(2, 6) * FramesPerSecond);
}

Habit glinting(MapPiece& piece, MapIcicleClip size) {
    piece.sprite().showFrame(size);
    const auto waitForGlint = [&clip = piece.sprite().gfxHandleClip()] {
        // The wait is the length of the clip's first picture, drawn anew for each round.
        clip.setFrameDuration(0, 1 + 0.5 * randomInt(8));
        clip.playFrom(1);
    };
    waitForGlint();
    return [&piece, waitForGlint] {
        if (piece.sprite().gfxHandleClip().isComplete()) waitForGlint();
    };
}

}  // namespace

Habit sway(MapPiece& piece, Sway how) {
    return [&piece, how, angle = 0.0]() mutable {
        advancePhase(angle, how.speed);
        // The offset is set from the angle, not added to, so the piece can't drift from its place.
        piece.offset = how.reach * std::sin(angle + how.phase);
    };
}

Habit rippling(MapPiece& piece) {
    return sway(piece, {.reach = {2, 0}, .speed = 0.02, .phase = Utils.random.nextNumber()});
}

Habit outOfStep(MapPiece& piece) {
    piece.sprite().gfxHandleClip().playFrom(2);
    return nullptr;
}

Habit lookingAround(MapPiece& piece) {
    return [&piece, frame = 0]() mutable {
        frame = (frame + 1) % CycleFrames;
        piece.sprite().gfxHandle().scaleX = frame > 0 && frame < CycleFrames / 2 ? -1 : 1;
    };
}

Habit keepingWatch(MapPiece& piece) {
    return [&piece, frame = 0]() mutable {
        frame = (frame + 1) % WatchFrames;
        // Turning the sign round keeps the size and the first direction that the piece was given.
        if (frame == 0) piece.sprite().gfxHandle().scaleX *= -1;
    };
}

Habit askingForBells(MapPiece& piece) {
    piece.node().setAlpha(0);
    // The gate is looked at once, when the habit is made; if it is open, the balloon stays
    // transparent.
    if (MapBellsAmount::isGateOpen(piece.def.world)) return nullptr;
    return [&balloon = piece.node(), frame = 0]() mutable {
        frame = (frame + 1) % BalloonFadeFrames;
        if (frame == 0) balloon.setAlpha(balloon.alpha() + BalloonFadeStep);
    };
}

Habit hoppingFirst(MapPiece& piece) {
    return hopping(piece, CycleFrames / 2);
}

Habit hoppingSecond(MapPiece& piece) {
    // A whole cycle's delay against the other's half keeps the two 60 frames apart.
    return hopping(piece, CycleFrames);
}

Habit twinkling(MapPiece& piece) {
    piece.node().visible = false;
    return [&sparkle = piece.sprite(), wait = framesToTwinkle()]() mutable {
        // The wait counts down only while the sparkle is hidden.
        if (!sparkle.visible && --wait == 0) {
            sparkle.visible = true;
            sparkle.gfxHandleClip().playFrom(1);
        } else if (sparkle.visible && sparkle.gfxHandleClip().isComplete()) {
            sparkle.visible = false;
            wait = framesToTwinkle();
        }
    };
}

Habit glintingBig(MapPiece& piece) {
    return glinting(piece, MapIcicleClip::Big);
}

Habit glintingSmall(MapPiece& piece) {
    return glinting(piece, MapIcicleClip::Small);
}

}  // namespace Habits
