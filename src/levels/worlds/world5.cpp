#include "levels/cameras/area_camera.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world5): cameras, the fire dragon (40), the comets (53)
WorldPlan world5Plan() {
    return {
        {.number = 33, .scripts = {bellGate()}},
        {.number = 34, .scripts = {bellForBlowing(13, DecorationType::AshFlower, 1)}},
        {.number = 35, .scripts = {bellForDarkCoins(2)}},
        {.number = 36, .scripts = {bellForButterflies(1)}},
        {.number = 37},
        {.number = 38},
        {.number = 39},
        {.number = 40},
        {.number = 53, .scripts = {bellForBlowing(14, DecorationType::AshFlower, 0)}},
    };
}
