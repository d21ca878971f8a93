#include <algorithm>

#include "entities/enemies/bosses/giant_eye_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/cameras/world6_cameras.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/fluids/liquid_collision.hpp"
#include "levels/cutscenes/giant_eye_cutscenes.hpp"
#include "levels/cutscenes/mud_cutscene.hpp"
#include "levels/items/item.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

namespace {

/// The eye sleeps in its lair at the foot of the pit, wakes when the cat comes down, and chases it to the hall's end.
Maker<LevelScript> eyeChase() {
    return bossFight({
        .place = [](Level& level) -> Entity& {
            auto& eye = level.enemiesManager->enemies.emplace<GiantEyeEnemy>(level, 384, 864);
            // The lava comes to the front now and then, but never over the eye.
            level.collisionsManager->collisions.forEachOf<LavaCollision>(
                [&](LavaCollision& lava) { lava.stayBehind(*eye.sprite); });
            return eye;
        },
        .startsWhen = [](const Level& level) { return level.hero().yPos >= 944; },
        .start = make<GiantEyeBossStartCutscene>(),
    });
}

/// The chase ends at the hall's end. The only way into the hall is down the lair's pit, where the eye wakes.
Maker<LevelScript> eyeChaseEnd() {
    const auto isOver = [](const Level& level) { return level.hero().xPos >= 3736; };
    return cutsceneWhen(isOver, make<GiantEyeBossEndCutscene>());
}

class GameEnd : public LevelScript {
public:
    using LevelScript::LevelScript;

    void won() override { AchievementsManager::SubmitAchievement("GAME_COMPLETE"); }
};

/// The mud game: once the islander has named a height, the first of the four prizes taken ends it, and the others go.
class MudGame : public LevelScript {
public:
    using LevelScript::LevelScript;

    void update() override {
        if (stage == Stage::Waiting && level.hero().xPos >= 224) {
            stage = Stage::Show;
            level.startCutscene(std::make_unique<MudCutscene>(level, [this](const MudCutscene::Prizes& placed) {
                prizes = placed;
                stage = Stage::Picking;
            }));
        }
        // Only the prizes count: the golden cat or a coin taken before the show decides nothing.
        if (stage != Stage::Picking || std::ranges::all_of(prizes, [](const Handle<Item>& prize) { return !!prize; }))
            return;
        stage = Stage::Over;
        cueCamera(level, CameraCue::Uncenter);
        unlockView(level);
        for (const Handle<Item>& prize : prizes) {
            if (prize) prize->dead = true;
        }
    }

private:
    enum class Stage { Waiting, Show, Picking, Over };

    Stage stage = Stage::Waiting;
    MudCutscene::Prizes prizes;
};

}  // namespace

WorldPlan world6Plan() {
    return {
        {.number = 41, .camera = make<Level6_1Camera>(), .scripts = {bellGate()}},
        {.number = 42,
         .camera = make<Level6_2Camera>(),
         .scripts = {joiningCat(Cat::Glide), bellForBlowing(8, DecorationType::YellowDandelionFlower, 2)}},
        {.number = 43, .camera = make<Level6_3Camera>(), .scripts = {bellForButterflies(1)}},
        {.number = 44, .camera = make<Level6_4Camera>(), .scripts = {bellForDarkCoins(1)}},
        {.number = 45},
        {.number = 46, .camera = make<Level6_6Camera>()},
        {.number = 47},
        {.number = 48,
         .camera = make<Level6_8Camera>(),
         .scripts = {eyeChase(), eyeChaseEnd(), make<GameEnd>()}},
        {.number = 54, .camera = make<Level6_9Camera>(), .scripts = {make<MudGame>()}},
    };
}
