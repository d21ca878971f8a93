#pragma once

#include <optional>

#include "display/image.hpp"
#include "interfaces/dialogs/dialogs_manager.hpp"
#include "interfaces/slide.hpp"
#include "interfaces/texts/game_text.hpp"

/// What a cutscene lays over the level: the black bars, the hint to tap, and all speech balloons.
class Hud {
public:
    explicit Hud(Level& level);

    void startCutscene();
    void endCutscene();

    /// The hint begins to blink if no tap comes for a while from now.
    void resetCutsceneContinueTimer();
    void endContinue();

    void update();

    DialogsManager dialogsManager;

private:
    void updateBars();
    void placeBars(double reach);
    void updateHint();

    Level& level;

    Image topBar;
    Image bottomBar;
    bool MOVE_IN_FLAG = false;
    bool MOVE_OUT_FLAG = false;
    Slide slide;

    GameText continueText;
    /// Frames since the last balloon; none while there is nothing to wait for.
    std::optional<int> continue_timer;
};
