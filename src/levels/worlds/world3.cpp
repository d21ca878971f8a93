/*
 * Lists the levels of world 3 and defines the skull fight and the gate that guards its arena. Both
 * take their positions from the skull's own `Arena`, so moving the arena moves the boss, the start
 * of the fight and the gate check together. The gate check runs in every frame, apart from the
 * stages of the fight.
 */
#include <cmath>

#include "entities/enemies/bosses/giant_skull_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/world3_cameras.hpp"
#include "levels/cutscenes/directions_cutscene.hpp"
#include "levels/cutscenes/giant_skull_cutscenes.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

constexpr Point Arena = GiantSkullEnemy::Arena;

Maker<LevelScript> skullFight() {
    return bossFight({
        .place = [](Level& level) -> Entity& {
            // The offsets are counted from the arena's corner: the skull starts 320 to the right
            // of it and 80 below.
            return level.enemiesManager->enemies.emplace<GiantSkullEnemy>(level, Arena.x + 320, Arena.y + 80, LEFT);
        },
        .startsWhen = [](const Level& level) { return level.hero().xPos >= Arena.x && level.hero().yPos >= Arena.y; },
        .start = make<GiantSkullBossStartCutscene>(),
        .end = make<GiantSkullBossEndCutscene>(),
    });
}

/// The arena's gate is meant for the skull, but it pinches a cat just as well.
void throwHeroOutOfArenaGate(Level& level) {
    constexpr Point GateCentre{GiantSkullEnemy::ArenaMiddle, Arena.y + 40};
    Hero& hero = level.hero();
    const double offset = hero.centre().x - GateCentre.x;
    // Both tests are needed. The distance limits this to the arena's own gate, and the tile under
    // the middle of the cat tells whether the gate is closed on it.
    if (std::abs(offset) > TileSize || hero.tileAt(hero.WIDTH * 0.5, hero.HEIGHT * 0.5) != TileValue::Gate) return;

    // Puts the cat's near edge one tile from the gate's centre, on the side where its middle
    // already was; an offset of 0 counts as right. Its middle is then more than a tile away, so
    // the next frame doesn't throw it again.
    hero.xPos = offset < 0 ? GateCentre.x - TileSize - hero.WIDTH : GateCentre.x + TileSize;
    // Comes after the move, with the gate's centre passed as the place that the harm comes from.
    hero.hurt(GateCentre.x, GateCentre.y);
}

}  // namespace

// In level 24 the fight's script comes first, so the gate check sees the cat as that script has
// left it in the frame.
WorldPlan world3Plan() {
    return {
        {.number = 17, .camera = make<Level3_1Camera>(), .scripts = {bellGate(), bellForButterflies(1)}},
        {.number = 18, .camera = make<Level3_2Camera>()},
        {.number = 19, .camera = make<Level3_3Camera>()},
        {.number = 20, .camera = make<Level3_4Camera>(), .scripts = {bellForDarkCoins(1)}},
        {.number = 21, .camera = make<Level3_5Camera>(), .scripts = {joiningCat(Cat::Dark)}},
        {.number = 22, .camera = make<Level3_6Camera>()},
        {.number = 23, .camera = make<Level3_7Camera>()},
        {.number = 24,
         .camera = make<Level3_8Camera>(),
         .scripts = {skullFight(), atEveryFrame(throwHeroOutOfArenaGate)}},
        {.number = 51,
         .camera = make<Level3_9Camera>(),
         .scripts = {cutsceneWhen(heroReaches(240), make<DirectionsCutscene>())}},
    };
}
