#include "playtest/lockup.hpp"

#include "base/numbers.hpp"
#include "levels/level.hpp"
#include "playtest/hands.hpp"
#include "playtest/session.hpp"
#include "utils.hpp"

namespace playtest {

namespace {

/// The longest cutscene, with a monkey tapping through its balloons, is well short of this.
constexpr int LongestBlock = 120 * FramesPerSecond;
/// Every panel steps back or closes at the back key, and every balloon goes on at a tap, within a few seconds.
constexpr int LongestLeaving = 30 * FramesPerSecond;
/// A panel slides out, and a balloon closes, in well under this.
constexpr int FramesBetweenTries = 20;

bool areControlsTaken(const Level& level) {
    return level.isInputBlocked() || Utils.FreezeOn || Utils.isPanelOn();
}

}  // namespace

void Lockup::observe(const Session& session) {
    const Level* level = session.level();
    blockedFrames = level && areControlsTaken(*level) ? blockedFrames + 1 : 0;
}

bool Lockup::isSuspected() const {
    return blockedFrames >= LongestBlock;
}

void Lockup::leave(const Session& session, Hands& hands) const {
    hands.hold(std::nullopt);
    if (session.level() && Utils.isPanelOn()) {
        hands.pressBack();
    } else {
        hands.tapScreen();
    }
    hands.wait(FramesBetweenTries);
}

std::optional<std::string> Lockup::fault() const {
    if (blockedFrames <= LongestBlock + LongestLeaving) return std::nullopt;
    return "the controls have not come back for two minutes, nor in half a minute of the back key and taps";
}

}  // namespace playtest
