#include "levels/cutscenes/giant_dragon_cutscenes.hpp"

#include "entities/enemies/bosses/giant_dragon_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/hero.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/full_area_collision.hpp"
#include "levels/level.hpp"

namespace {

constexpr Point Arena = GiantDragonEnemy::Arena;
constexpr double ArenaWidth = 224;

constexpr Point LeftBricks[] = {{Arena.x - 16, 96}, {Arena.x - 16, 112}, {Arena.x - 16, 128}};
constexpr Point RightBricks[] = {{Arena.x + ArenaWidth, 96}, {Arena.x + ArenaWidth, 112}, {Arena.x + ArenaWidth, 128}};
/// These keep the cat in, whatever becomes of the bricks.
constexpr Rect Barriers[] = {{Arena.x - 32, 32, 32, 176}, {Arena.x + ArenaWidth, 32, 32, 176}};
/// Barriers right of this are the arena's, and go when it opens.
constexpr double BarriersFromX = Arena.x - 80;

/// How far into the arena the cat may be while the dragon comes.
constexpr double HeldHeroX = Arena.x + 16;
constexpr int OpeningFrames = 30;
constexpr int WingBeatFrames = 25;

}  // namespace

GiantDragonBossStartCutscene::GiantDragonBossStartCutscene(Level& level)
    : BrickCutscene(level), giantDragon(*level.enemiesManager->enemies.last<GiantDragonEnemy>()) {
    silenceMusic();
    for (const Rect& barrier : Barriers) level.collisionsManager->collisions.emplace<FullAreaCollision>(level, barrier);

    holdHero();
    // The first update is already one of them.
    wait(OpeningFrames - 1);
    layBricks(LeftBricks, TileValue::Ceiling, BrickStuff::FrozenStone);
    wait(BrickBeat + 20);
    flyIn();
    layBricks(RightBricks, TileValue::Ceiling, BrickStuff::FrozenStone);
    wait(BrickBeat + 1);
    then([this] { giantDragon.release(); });
}

void GiantDragonBossStartCutscene::holdHero() {
    Hero& hero = level.hero();
    if (hero.xPos < HeldHeroX) return;
    hero.xPos = HeldHeroX;
    hero.xVel = 0;
    hero.LOCK_SPEED.reset();
}

void GiantDragonBossStartCutscene::flyIn() {
    then([this] { giantDragon.flyIn(); });
    until([this] {
        if (giantDragon.xPos < GiantDragonEnemy::HoverX) return true;
        // The frame that sent it off is none of the flight's.
        if (stepFrames > 0 && stepFrames % WingBeatFrames == 0) SoundSystem::PlaySound("wing");
        return false;
    });
    then([this] { giantDragon.haltAt(GiantDragonEnemy::HoverX); });
}

void GiantDragonBossStartCutscene::overState() {
    startBossMusic();
}

GiantDragonBossEndCutscene::GiantDragonBossEndCutscene(Level& level) : BrickCutscene(level) {
    wait(15);
    burstBricks(LeftBricks);
    burstBricks(RightBricks);
    wait(90);
}

void GiantDragonBossEndCutscene::overState() {
    for (FullAreaCollision* barrier : level.collisionsManager->collisions.all<FullAreaCollision>()) {
        if (barrier->xPos > BarriersFromX) barrier->dead = true;
    }
    restoreLevelMusic();
}
