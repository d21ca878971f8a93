#pragma once

#include <array>

#include "levels/worlds/level_plan.hpp"

/// The comet rain of the ash plain: once the ground has shaken, 31 comets fall on the held field, faster and faster,
/// each in one of twelve lanes; then the view lets the cat go on.
class CometRainGame final : public LevelScript {
public:
    static constexpr int Lanes = 12;
    static constexpr int Comets = 31;
    /// Frames before a lane that has just dropped a comet may drop the next.
    static constexpr int LaneRest = 180;

    using LevelScript::LevelScript;

    void update() override;

    /// Where the comet of a lane falls: 32 px apart, but for the seventh and the eighth, which are 4 px closer.
    static double laneX(int lane);

private:
    enum class Stage { Waiting, Show, LeadIn, Rain, LastComets, Over };

    void rain();
    void launch();
    bool isCometFalling() const;

    Stage stage = Stage::Waiting;
    int frame = 0;
    int launched = 0;
    std::array<int, Lanes> laneRests{};
};
