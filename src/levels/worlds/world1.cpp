#include "levels/cameras/world1_cameras.hpp"
#include "levels/worlds/bonus_bells.hpp"
#include "levels/worlds/triggers.hpp"

// TODO(world1): the oak key (5), the beetle (7), the three pots (49)
WorldPlan world1Plan() {
    return {
        {.number = 1, .camera = make<FlatLevelCamera>(208)},
        {.number = 2,
         .camera = make<Level2Camera>(),
         .scripts = {bellForBlowing(24, DecorationType::DandelionFlower, 0)}},
        {.number = 3, .camera = make<FlatLevelCamera>(232)},
        {.number = 4, .camera = make<Level4Camera>()},
        {.number = 5, .camera = make<Level5Camera>()},
        {.number = 6, .camera = make<Level6Camera>()},
        {.number = 7, .camera = make<Level7Camera>()},
        {.number = 8, .scripts = {bellForBlowing(11, DecorationType::DandelionFlower, 0), bellForButterflies(1)}},
        {.number = 49, .camera = make<Level1_9Camera>()},
    };
}
