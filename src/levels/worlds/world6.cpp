#include "levels/cameras/world6_cameras.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/joining_cats.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world6): the eye's chase and the game's end (48), the mud game (54), and their cameras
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
        {.number = 48},
        {.number = 54},
    };
}
