/*
 * Builds the map's shop or, for the other kind, a pause panel of type Map, owned by the caller.
 */
#include "interfaces/panels/map_panels.hpp"

#include "interfaces/panels/pause_panel.hpp"
#include "interfaces/panels/shop_panel.hpp"

std::unique_ptr<Panel> createMapPanel(MapPanel kind) {
    if (kind == MapPanel::Shop) return std::make_unique<ShopPanel>();
    return std::make_unique<PausePanel>(PausePanel::Type::Map);
}
