#include "levels/cameras/world5_cameras.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world5): the fire dragon (40), the comets (53)
WorldPlan world5Plan() {
    return {
        {.number = 33, .camera = make<Level5_1Camera>(), .scripts = {bellGate()}},
        {.number = 34,
         .camera = make<Level5_2Camera>(),
         .scripts = {bellForBlowing(13, DecorationType::AshFlower, 1)}},
        {.number = 35, .camera = make<Level5_3Camera>(), .scripts = {bellForDarkCoins(2)}},
        {.number = 36, .camera = make<Level5_4Camera>(), .scripts = {bellForButterflies(1)}},
        {.number = 37, .camera = make<Level5_5Camera>()},
        {.number = 38, .camera = make<Level5_6Camera>()},
        {.number = 39, .camera = make<Level5_7Camera>()},
        {.number = 40, .camera = make<Level5_8Camera>()},
        {.number = 53, .camera = make<Level5_9Camera>(), .scripts = {bellForBlowing(14, DecorationType::AshFlower, 0)}},
    };
}
