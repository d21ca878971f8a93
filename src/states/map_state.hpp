#pragma once

#include <functional>
#include <memory>

#include "base/signal.hpp"
#include "interfaces/panels/map_panels.hpp"
#include "states/state.hpp"

class WorldMap;

/// The screen that hosts one visit of the world map: it runs the map, or else the panel that is open over it.
class MapState : public Screen {
public:
    /// The values of `choice`. The level to play is `Utils.CurrentLevel`.
    enum Choice { QuitToTitle = 0, PlayLevel = 1 };

    using PanelMaker = std::function<std::unique_ptr<Panel>(MapPanel)>;

    explicit MapState(PanelMaker makePanel = createMapPanel);
    ~MapState() override;

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

    WorldMap& worldMap() const { return *map; }
    /// Null while none is open.
    Panel* panel() const { return openPanel.get(); }

private:
    enum class Phase {
        Updating,
        Paused,
        Shop,
        /// The map, and the pause panel if it is open, stand still under the closing fade.
        Quit,
    };

    void updateMap();
    void updatePanel();

    void open(MapPanel kind);
    void closePanel();
    void leave(Choice how);
    bool isInPanel() const { return phase == Phase::Paused || phase == Phase::Shop; }

    void onBackKey();
    void onContextRestored();

    PanelMaker makePanel;
    std::unique_ptr<WorldMap> map;
    std::unique_ptr<Panel> openPanel;
    Phase phase = Phase::Updating;
    /// 0 while no pause is on its way.
    int framesToForcedPause = 0;

    Listener<> backListener;
    Listener<> contextListener;
};
