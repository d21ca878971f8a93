#include "interfaces/panels/level_panels.hpp"

std::unique_ptr<Panel> createLevelPanel(LevelPanel /*kind*/, Level& /*level*/) {
    // TODO(panels): the six panels; until then the host drops a request that gets none
    return nullptr;
}
