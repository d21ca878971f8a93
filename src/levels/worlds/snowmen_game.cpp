/*
 * Runs the snowmen game as a chain of stages that `update` moves along. Reaching the start line
 * begins the show, the end of the show opens the bowling, and from then on the fallen snowmen are
 * counted afresh in each frame until enough lie down.
 */
#include "levels/worlds/snowmen_game.hpp"

#include <memory>

#include "entities/hero.hpp"
#include "levels/cutscenes/snowmen_cutscene.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

namespace {

constexpr double ShowStartsAt = 256;
constexpr int BellSlot = 0;

}  // namespace

void SnowmenGame::update() {
    if (stage == Stage::Waiting && level.hero().xPos >= ShowStartsAt) {
        // Set before the cutscene starts, because updates go on during it and a stage still at
        // `Waiting` would start another.
        stage = Stage::Show;
        level.startCutscene(std::make_unique<SnowmenCutscene>(level, [this] { stage = Stage::Bowling; }));
    }
    if (stage == Stage::Bowling) score();
}

void SnowmenGame::score() {
    int fallen = 0;
    int points = 0;
    for (const BlownDecoration* snowman : level.decorationsManager->blowables(DecorationType::SnowmanMinigame)) {
        if (!snowman->isBlown()) continue;
        ++fallen;
        // A wrong face takes a point away, so three right and one wrong give 3 - 1 = 2, not the 4
        // that earn the bell. Four right and a wrong fifth in the same frame give 3, which fails
        // too.
        points += snowman->isCorrect ? 1 : -1;
    }
    if (fallen < SnowmenCutscene::FacesShown) return;
    // Decided once in a visit: a fifth that falls in the same frame as the fourth counts with them.
    stage = Stage::Over;
    if (points == SnowmenCutscene::FacesShown) {
        level.itemsManager->createBonusBell(BellSlot);
    } else {
        SoundSystem::PlaySound("error");
    }
}
