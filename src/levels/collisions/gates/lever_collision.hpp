#pragma once

#include "base/direction.hpp"
#include "display/image.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/collisions/collision.hpp"
#include "sprites/game_sprite.hpp"

enum class LeverKind { Plain, Big, Timed };

namespace LeverState {

inline constexpr State Left{"IS_LEFT_STATE"};
inline constexpr State SwitchingRight{"IS_SWITCHING_RIGHT_STATE"};
inline constexpr State Right{"IS_RIGHT_STATE"};
inline constexpr State SwitchingLeft{"IS_SWITCHING_LEFT_STATE"};
inline constexpr State Locked{"IS_LOCKED_STATE"};

}  // namespace LeverState

/// A floor lever that the cat pushes over by walking through it. While it is on, it counts at every gate of its id.
class LeverCollision : public Collision {
public:
    /// It starts off, leaning to `offSide`.
    LeverCollision(Level& level, double x, double y, LeverKind kind, Direction offSide, int id);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Swings the handle to that side and tells the gates, wherever the handle is now.
    void push(Direction side);
    void cutsceneOpenGate() { push(RIGHT); }

    /// The side that the handle rests on or is swinging to.
    Direction handleSide() const { return side; }
    bool isOn() const { return side != offSide; }
    bool isResting() const { return stateMachine.isIn(LeverState::Left, LeverState::Right); }
    State state() const { return stateMachine.currentState(); }

    const LeverKind kind;
    const int ID;

protected:
    /// Starts the handle's swing at this picture.
    virtual int firstSwingPicture() const { return 1; }
    /// From the lever's position to its knob, with the handle on that side.
    Point knobOffset(Direction handle) const;

    const Direction offSide;
    StateMachine stateMachine;
    GameSprite leverKnobSprite;

private:
    void rest();
    void swing();

    Direction side;
    bool IS_HERO_RIGHT = false;
};

/// A lever that springs back when its time is up, unless a gate of its id has opened by then.
class TimedLeverCollision : public LeverCollision {
public:
    /// `max_time` is in frames.
    TimedLeverCollision(Level& level, double x, double y, Direction offSide, int id, int max_time);

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Leaves it as it is for good.
    void lockLever();

private:
    int firstSwingPicture() const override;
    bool isShaking() const;

    const int max_time;
    /// Frames that it has rested on.
    int time = 0;
    Image knobOffImage;
};
