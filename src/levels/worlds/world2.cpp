#include "levels/cameras/area_camera.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world2): cameras, the cat-button tutorial (11), the passing fish (14), the boss (16), the fishes (50)
WorldPlan world2Plan() {
    return {
        {.number = 9, .scripts = {bellGate()}},
        {.number = 10, .scripts = {joiningCat(Cat::Big)}},
        {.number = 11, .scripts = {bellForBlowing(9, DecorationType::SandCastle, 1)}},
        {.number = 12},
        {.number = 13},
        {.number = 14, .scripts = {bellForDarkCoins(1)}},
        {.number = 15, .scripts = {joiningCat(Cat::Water)}},
        {.number = 16, .scripts = {bellForBlowing(6, DecorationType::SandCastle, 0)}},
        {.number = 50},
    };
}
