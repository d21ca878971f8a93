#include "levels/cameras/area_camera.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world4): cameras, the ice dragon (32), the snowmen (52)
WorldPlan world4Plan() {
    return {
        {.number = 25, .scripts = {bellGate(), bellForDarkCoins(1)}},
        {.number = 26, .scripts = {joiningCat(Cat::Small), bellForBlowing(11, DecorationType::Snowman, 2)}},
        {.number = 27},
        {.number = 28, .scripts = {bellForButterflies(1)}},
        {.number = 29, .scripts = {atEveryFrame([](Level& level) { level.camera->BOTTOM_MARGIN = 344; })}},
        {.number = 30},
        {.number = 31},
        {.number = 32},
        {.number = 52},
    };
}
