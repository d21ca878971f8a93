#pragma once

#include <optional>

#include "display/container.hpp"
#include "display/tween.hpp"
#include "game_utils/state_machine.hpp"

/// The red wipe behind a level's cards. One sweep covers the screen, and the next carries on to uncover it.
class RedPanel : public Container {
public:
    enum Side { LEFT_RIGHT, RIGHT_LEFT };

    static constexpr State FADE_OUT{"IS_FADE_OUT_STATE"};  ///< At rest, with the screen uncovered.
    static constexpr State FADE_IN{"IS_FADE_IN_STATE"};    ///< At rest, with the screen covered.

    RedPanel(Side side, State start, double coverSeconds, double uncoverSeconds);

    /// Starts the next sweep, unless one is running.
    void startAnimation();
    void update();

    bool isCovering() const { return stateMachine.isIn(FADE_IN); }
    bool isClear() const { return stateMachine.isIn(FADE_OUT); }

private:
    void buildSheet();
    void place(bool fromLeft, double edgeX);
    void sweepTo(double edgeX, double seconds);

    StateMachine stateMachine;
    Container sheet;
    std::optional<Tween> sweep;
};
