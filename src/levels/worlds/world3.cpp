#include "levels/cameras/area_camera.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world3): cameras, the skull and its gate (24), the directions (51)
WorldPlan world3Plan() {
    return {
        {.number = 17, .scripts = {bellGate(), bellForButterflies(1)}},
        {.number = 18},
        {.number = 19},
        {.number = 20, .scripts = {bellForDarkCoins(1)}},
        {.number = 21, .scripts = {joiningCat(Cat::Dark)}},
        {.number = 22},
        {.number = 23},
        {.number = 24},
        {.number = 51},
    };
}
