#include "levels/cameras/area_camera.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world6): cameras, the eye and the game's end (48), the mud game (54)
WorldPlan world6Plan() {
    return {
        {.number = 41, .scripts = {bellGate()}},
        {.number = 42,
         .scripts = {joiningCat(Cat::Glide), bellForBlowing(8, DecorationType::YellowDandelionFlower, 2)}},
        {.number = 43, .scripts = {bellForButterflies(1)}},
        {.number = 44, .scripts = {bellForDarkCoins(1)}},
        {.number = 45},
        {.number = 46},
        {.number = 47},
        {.number = 48},
        {.number = 54},
    };
}
