#pragma once

#include <functional>
#include <memory>

#include "base/signal.hpp"
#include "interfaces/panels/level_panels.hpp"
#include "levels/worlds/level_factory.hpp"
#include "states/state.hpp"

struct LevelPanelRule;

/// The screen that hosts one visit of a level: it runs the level, or else the one panel that is open over it.
class LevelState : public Screen {
public:
    /// The values of `choice`.
    enum Choice { Running = -1, Left = 1, Won = 3 };

    using LevelMaker = std::function<std::unique_ptr<Level>()>;
    using PanelMaker = std::function<std::unique_ptr<Panel>(LevelPanel, Level&)>;

    explicit LevelState(LevelMaker makeLevel = createCurrentLevel, PanelMaker makePanel = createLevelPanel);
    ~LevelState() override;

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

    /// Saves a won level. It comes after the level-complete card has read the record as it was.
    void updateSlotDataAndSave() const;

    Level& level() const { return *runningLevel; }
    /// Null while none is open.
    Panel* panel() const { return openPanel.get(); }

private:
    enum class Phase {
        Playing,
        InPanel,
        /// The frame after the win.
        LevelComplete,
        /// The level plays on under the closing fade.
        Leaving,
        /// The level and the pause panel stand still under the closing fade.
        Quit,
    };

    void updateForcedPause();
    void updatePlaying();
    void updatePanel();
    void updateLevel();

    void open(const LevelPanelRule& rule);
    void closePanel();
    void leave(Phase closingPhase, Choice how);

    void onBackKey();
    void onContextRestored();

    LevelMaker makeLevel;
    PanelMaker makePanel;
    std::unique_ptr<Level> runningLevel;
    std::unique_ptr<Panel> openPanel;
    const LevelPanelRule* openRule = nullptr;
    Phase phase = Phase::Playing;
    /// 0 while no pause is on its way.
    int framesToForcedPause = 0;

    Listener<> backListener;
    Listener<> contextListener;
};
