/*
 * Lists the levels of world 4 and defines the dragon fight. The fight takes the dragon's place and
 * the edge of the arena from the dragon's class, so this table holds no copy of those numbers. The
 * joining cat, the bells and the snowmen game come from shared makers or scripts of their own.
 */
#include "entities/enemies/bosses/giant_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/world4_cameras.hpp"
#include "levels/cutscenes/giant_dragon_cutscenes.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/snowmen_game.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

Maker<LevelScript> dragonFight() {
    return bossFight({
        .place = [](Level& level) -> Entity& {
            constexpr Point Lair = GiantDragonEnemy::Lair;
            return level.enemiesManager->enemies.emplace<GiantDragonEnemy>(level, Lair.x, Lair.y, LEFT);
        },
        .startsWhen =
            [](const Level& level) {
                constexpr Point Arena = GiantDragonEnemy::Arena;
                // Both limits must hold in the same frame: a cat that is far enough to the right
                // but still above the arena doesn't start the fight.
                return level.hero().xPos >= Arena.x && level.hero().yPos >= Arena.y;
            },
        .start = make<GiantDragonBossStartCutscene>(),
        .end = make<GiantDragonBossEndCutscene>(),
    });
}

}  // namespace

// Level 29 has no camera of its own and keeps the plain one; its script sets the bottom margin to
// 344 again at the end of each frame, so a value written in between doesn't last. Level 52 has to
// stay in ninth place, as rows are found by position.
WorldPlan world4Plan() {
    return {
        {.number = 25, .camera = make<Level4_1Camera>(), .scripts = {bellGate(), bellForDarkCoins(1)}},
        {.number = 26,
         .camera = make<Level4_2Camera>(),
         .scripts = {joiningCat(Cat::Small), bellForBlowing(11, DecorationType::Snowman, 2)}},
        {.number = 27, .camera = make<Level4_3Camera>()},
        {.number = 28, .camera = make<Level4_4Camera>(), .scripts = {bellForButterflies(1)}},
        {.number = 29, .scripts = {atEveryFrame([](Level& level) { level.camera->BOTTOM_MARGIN = 344; })}},
        {.number = 30, .camera = make<Level4_6Camera>()},
        {.number = 31, .camera = make<Level4_7Camera>()},
        {.number = 32, .camera = make<Level4_8Camera>(), .scripts = {dragonFight()}},
        {.number = 52, .camera = make<Level4_9Camera>(), .scripts = {make<SnowmenGame>()}},
    };
}
