#include "interfaces/panels/level_panels.hpp"

#include "interfaces/panels/cat_panel.hpp"
#include "interfaces/panels/pause_panel.hpp"

std::unique_ptr<Panel> createLevelPanel(LevelPanel kind, Level& /*level*/) {
    switch (kind) {
        case LevelPanel::Pause: return std::make_unique<PausePanel>();
        case LevelPanel::Cat: return std::make_unique<CatPanel>();
        // TODO(panels): the other four; until then the host drops a request that gets none
        default: return nullptr;
    }
}
