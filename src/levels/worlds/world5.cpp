/*
 * Lists the levels of world 5 and defines the dragon chase that closes the eighth. The chase is a
 * boss fight with a start but no end, so the shared script places the dragon, waits for the cat
 * and starts one cutscene.
 */
#include "entities/enemies/bosses/giant_fire_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/world5_cameras.hpp"
#include "levels/cutscenes/fire_dragon_cutscene.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/comet_rain_game.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

/// The dragon waits above the crater's rim, out of sight, until the cat has climbed out on to it.
Maker<LevelScript> dragonChase() {
    return bossFight({
        .place = [](Level& level) -> Entity& {
            // The dragon starts at a negative x, left of the level's origin, and faces right,
            // towards the cat.
            return level.enemiesManager->enemies.emplace<GiantFireDragonEnemy>(level, -56, 40, RIGHT);
        },
        .startsWhen = [](const Level& level) { return level.hero().xPos >= 176 && level.hero().yPos <= 176; },
        .start = make<GiantFireDragonBossStartCutscene>(),
    });
}

}  // namespace

// The ninth row is the secret level, number 53, although its number doesn't follow 40. Scripts in
// a row are built and updated from left to right, so in level 53 the comet game goes before the
// bell.
WorldPlan world5Plan() {
    return {
        {.number = 33, .camera = make<Level5_1Camera>(), .scripts = {bellGate()}},
        {.number = 34,
         .camera = make<Level5_2Camera>(),
         .scripts = {bellForBlowing(13, DecorationType::AshFlower, 1)}},
        {.number = 35, .camera = make<Level5_3Camera>(), .scripts = {bellForDarkCoins(2)}},
        {.number = 36, .camera = make<Level5_4Camera>(), .scripts = {bellForButterflies(1)}},
        {.number = 37, .camera = make<Level5_5Camera>()},
        {.number = 38, .camera = make<Level5_6Camera>()},
        {.number = 39, .camera = make<Level5_7Camera>()},
        {.number = 40, .camera = make<Level5_8Camera>(), .scripts = {dragonChase()}},
        {.number = 53,
         .camera = make<Level5_9Camera>(),
         .scripts = {make<CometRainGame>(), bellForBlowing(14, DecorationType::AshFlower, 0)}},
    };
}
