/*
 * Lists the levels of world 2 and defines the scripts that only they use: a lesson, a fish that
 * swims by, a fish chase and a parade. Most of them are a condition joined to a cutscene through
 * the shared triggers. The passing fish needs a class of its own, because it has to remember the
 * fish it placed until the cat has gone by.
 */
#include "entities/enemies/bosses/giant_fish_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "levels/cameras/world2_cameras.hpp"
#include "levels/cutscenes/cat_button_cutscene.hpp"
#include "levels/cutscenes/fishes_cutscene.hpp"
#include "levels/cutscenes/giant_fish_cutscene.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

Maker<LevelScript> catButtonLesson() {
    // There is no place to reach: the lesson is due as soon as the level reports that it is
    // playing, if its progression entry is still 0.
    const auto hasControl = [](const Level& level) { return level.isPlaying(); };
    return storyWhen(CatButtonCutscene::Progression, hasControl, make<CatButtonCutscene>());
}

/// The giant fish lies hidden behind a wall, and swims off when the cat has passed it.
class PassingFish : public LevelScript {
public:
    explicit PassingFish(Level& level)
        : LevelScript(level),
          sleeper(&level.enemiesManager->enemies.emplace<GiantFishEnemy>(level, 800, 416,
                                                                         GiantFishEnemy::Role::PasserBy)) {}

    void update() override {
        // The cat has to be beyond x 832, so at exactly 832 the fish still sleeps. The handle is
        // tested first, which covers both a fish that has already been sent off and one that no
        // longer exists.
        if (!sleeper || level.hero().xPos <= 832) return;
        sleeper->passBy();
        // Emptying the handle is what makes this happen once. The fish itself stays among the
        // level's enemies and swims on.
        sleeper = nullptr;
    }

private:
    Handle<GiantFishEnemy> sleeper;
};

Maker<LevelScript> fishChase() {
    // With no `end`, the boss script does nothing more once the start cutscene has been started.
    // There is no `whileWaiting` either, so the script leaves the fish alone until the cat is down
    // at y 560.
    return bossFight({
        .place = [](Level& level) -> Entity& {
            return level.enemiesManager->enemies.emplace<GiantFishEnemy>(level, 1536, 616, GiantFishEnemy::Role::Boss);
        },
        .startsWhen = [](const Level& level) { return level.hero().yPos >= 560; },
        .start = make<GiantFishBossStartCutscene>(),
    });
}

Maker<LevelScript> fishParade() {
    // Measured on the camera and not on the cat, so a view that lags behind or is held back delays
    // the parade.
    const auto isInView = [](const Level& level) { return level.camera->xPos() + level.camera->HALF_WIDTH >= 608; };
    return cutsceneWhen(isInView, make<FishesCutscene>());
}

}  // namespace

// Rows are found by place: level 11 is the third of this world and level 50 the ninth. A new row
// in between would shift all those after it.
WorldPlan world2Plan() {
    return {
        {.number = 9, .camera = make<Level2_1Camera>(), .scripts = {bellGate()}},
        {.number = 10, .camera = make<Level2_2Camera>(), .scripts = {joiningCat(Cat::Big)}},
        {.number = 11,
         .camera = make<Level2_3Camera>(),
         .scripts = {bellForBlowing(9, DecorationType::SandCastle, 1), catButtonLesson()}},
        {.number = 12, .camera = make<Level2_4Camera>()},
        {.number = 13, .camera = make<Level2_5Camera>()},
        {.number = 14, .camera = make<Level2_6Camera>(), .scripts = {make<PassingFish>(), bellForDarkCoins(1)}},
        {.number = 15, .camera = make<Level2_7Camera>(), .scripts = {joiningCat(Cat::Water)}},
        {.number = 16,
         .camera = make<Level2_8Camera>(),
         .scripts = {fishChase(), bellForBlowing(6, DecorationType::SandCastle, 0)}},
        {.number = 50, .camera = make<Level2_9Camera>(), .scripts = {fishParade()}},
    };
}
