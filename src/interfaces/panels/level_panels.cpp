/*
 * Builds the panel that matches the requested kind and hands its ownership to the caller. Only the
 * rating panel and the helper offer take the level, and they keep a reference to it.
 */
#include "interfaces/panels/level_panels.hpp"

#include "interfaces/panels/cat_panel.hpp"
#include "interfaces/panels/helper_panel.hpp"
#include "interfaces/panels/pause_panel.hpp"
#include "interfaces/panels/random_helper_panel.hpp"
#include "interfaces/panels/rate_panel.hpp"
#include "interfaces/panels/shop_panel.hpp"

std::unique_ptr<Panel> createLevelPanel(LevelPanel kind, Level& level) {
    switch (kind) {
        // Leaves the switch for the return at the end, which builds the pause panel with its
        // default type, that of a level.
        case LevelPanel::Pause: break;
        case LevelPanel::Cat: return std::make_unique<CatPanel>();
        case LevelPanel::Helper: return std::make_unique<HelperPanel>();
        case LevelPanel::Shop: return std::make_unique<ShopPanel>();
        case LevelPanel::Rate: return std::make_unique<RatePanel>(level);
        case LevelPanel::RandomHelper: return std::make_unique<RandomHelperPanel>(level);
    }
    return std::make_unique<PausePanel>();
}
