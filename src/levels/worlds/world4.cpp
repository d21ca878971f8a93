#include "levels/cameras/world4_cameras.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/snowmen_game.hpp"
#include "levels/worlds/triggers.hpp"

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
        {.number = 32, .camera = make<Level4_8Camera>()},
        {.number = 52, .camera = make<Level4_9Camera>(), .scripts = {make<SnowmenGame>()}},
    };
}
