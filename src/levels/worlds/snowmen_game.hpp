#pragma once

#include "levels/worlds/level_plan.hpp"

/// The memory game of the snowfield: after the show the cat bowls over snowmen, and the first four that fall decide.
/// Four with the faces that rose from the pot earn the bell.
class SnowmenGame final : public LevelScript {
public:
    using LevelScript::LevelScript;

    void update() override;

private:
    enum class Stage { Waiting, Show, Bowling, Over };

    void score();

    Stage stage = Stage::Waiting;
};
