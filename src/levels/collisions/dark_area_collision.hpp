#pragma once

#include <vector>

#include "display/container.hpp"
#include "game_utils/state_machine.hpp"
#include "levels/collisions/collision.hpp"

struct LayoutSymbol;

/// A cave hidden under black shades. They lift for the dark cat and its lamp; any other cat turns tail at the entrance.
class DarkAreaCollision : public Collision {
public:
    /// Takes the shades and the entrances that the layout has inside the area.
    DarkAreaCollision(Level& level, const Rect& area);

    void update() override;
    void checkEntitiesCollision() override;
    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void adopt(const LayoutSymbol& symbol);
    void initStateMachine();
    /// One frame of a fade of the shades. It ends the state when they are all gone or all there.
    void fade(double change, int framesPerStep);
    bool isHeroEntering() const;
    void turnHeroBack();

    StateMachine stateMachine;
    Container shades;
    std::vector<Rect> entrances;
    int fadeFrames = 0;
};
