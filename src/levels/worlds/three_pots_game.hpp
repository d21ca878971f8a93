#pragma once

#include "levels/cutscenes/three_pots_cutscene.hpp"
#include "levels/worlds/level_plan.hpp"

/// The shell game of the woods: after the show the cat climbs up to one pot, and may keep what is in it.
class ThreePotsGame final : public LevelScript {
public:
    using LevelScript::LevelScript;

    void update() override;

private:
    enum class Stage { Waiting, Show, Choosing, Taking, Over };

    void startShow();
    void watchForChoice();
    void choose(std::size_t pot);

    Stage stage = Stage::Waiting;
    ThreePotsCutscene::Prizes prizes;
};
