/*
 * Lists the levels of world 1 with their cameras and scripts, and defines what only this world
 * needs: the oak wall with its story, and the beetle fight. The wall and the story read the same
 * progression entry from opposite sides: at 0 the wall stands and the story can be told, at any
 * other value the wall is cleared and the story stays silent.
 */
#include "entities/enemies/bosses/giant_wood_beetle_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/npcs/talker_npc.hpp"
#include "levels/cameras/world1_cameras.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/cutscenes/world1_cutscenes.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/three_pots_game.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

/// The wall that the elder has opened stays open.
struct OpenedOakWall : LevelScript {
    // All the work is done on construction, so a change of the entry during a visit has no effect
    // here before the next one. It clears every small brick in the level, so such bricks can't be
    // used for anything else in this layout.
    explicit OpenedOakWall(Level& level) : LevelScript(level) {
        if (Utils.Slot.gameProgression[OakKeyProgression] == 0) return;
        for (SmallBrickCollision* brick : level.collisionsManager->collisions.all<SmallBrickCollision>()) {
            // The tile and the brick are two separate records of the same wall, and both have to
            // go.
            brick->clearTileValue();
            brick->dead = true;
        }
    }
};

Maker<LevelScript> oakKeyStory() {
    // The cat must be past x 920, with 920 itself not enough, and at height 144 or above, since y
    // grows downwards. Passing underneath the elder doesn't start the story.
    const auto meetsElder = [](const Level& level) { return level.hero().xPos > 920 && level.hero().yPos <= 144; };
    return storyWhen(OakKeyProgression, meetsElder, make<BigOakKeyCutscene>());
}

Maker<LevelScript> beetleFight() {
    return bossFight({
        .place = [](Level& level) -> Entity& {
            return level.enemiesManager->enemies.emplace<GiantWoodBeetleEnemy>(level, Point{240, 400});
        },
        .whileWaiting =
            [](Entity& beetle) {
                // Keeps the waiting beetle turned towards the cat by comparing their centres; when
                // these are level it faces right.
                beetle.DIRECTION = beetle.level.hero().centre().x < beetle.centre().x ? LEFT : RIGHT;
            },
        .startsWhen =
            [](const Level& level) { return level.hero().isIn(HeroState::Standing) && level.hero().yPos <= 528; },
        .start = make<GiantBeetleBossStartCutscene>(),
        .end = make<GiantBeetleBossEndCutscene>(),
    });
}

}  // namespace

// The order of the rows matters, because a level is looked up by its place. The secret level,
// number 49, therefore has to stay ninth, after 1 to 8.
WorldPlan world1Plan() {
    return {
        {.number = 1, .camera = make<FlatLevelCamera>(208)},
        {.number = 2,
         .camera = make<Level2Camera>(),
         .scripts = {bellForBlowing(24, DecorationType::DandelionFlower, 0)}},
        {.number = 3, .camera = make<FlatLevelCamera>(232)},
        {.number = 4, .camera = make<Level4Camera>()},
        {.number = 5, .camera = make<Level5Camera>(), .scripts = {make<OpenedOakWall>(), oakKeyStory()}},
        {.number = 6, .camera = make<Level6Camera>()},
        {.number = 7, .camera = make<Level7Camera>(), .scripts = {beetleFight()}},
        {.number = 8, .scripts = {bellForBlowing(11, DecorationType::DandelionFlower, 0), bellForButterflies(1)}},
        {.number = 49, .camera = make<Level1_9Camera>(), .scripts = {make<ThreePotsGame>()}},
    };
}
