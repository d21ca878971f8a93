/*
 * Watches frame by frame for a steered cat that the camera has lost, and prints one report for an
 * absence that lasts. The count of unseen frames starts again once the cat is seen or is no longer
 * steered, while a panel or a pause merely holds it.
 */
#include "playtest/lookout.hpp"

#include <iostream>

#include "assetc/common/words.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "playtest/session.hpp"
#include "playtest/watcher.hpp"
#include "utils.hpp"

namespace playtest {

using assetc::describe;

namespace {

constexpr int LongestAbsence = 120;

}  // namespace

bool isCatOutOfView(const Session& session, const Level& level) {
    const Hero& hero = level.hero();
    const bool isSteered = level.isPlaying() && !hero.isOutOfPlay() && session.hasLevelBegun();
    // A cat that is partly inside the view still counts as seen.
    return isSteered && !level.camera->getCameraRect().intersects({hero.xPos, hero.yPos, Hero::Size, Hero::Size});
}

void Lookout::observe(const Session& session) {
    const Level* level = session.level();
    if (!level || !isCatOutOfView(session, *level)) {
        unseenFrames = 0;
        return;
    }
    if (Utils.isPanelOn() || Utils.PauseOn) return;
    if (unseenFrames == 0) lastSeen = level->hero().position();
    // Equality, not a minimum: the report comes at the 120th unseen frame, and later frames of the
    // same absence stay silent.
    if (++unseenFrames != LongestAbsence) return;

    const Rect view = level->camera->getCameraRect();
    std::cout << "out of view since " << describe(lastSeen) << "; " << Watcher(session).situation()
              << "; the view shows " << describe(Point{view.x, view.y}) << " to "
              << describe(Point{view.right(), view.bottom()}) << std::endl;
}

}  // namespace playtest
