#pragma once

#include "levels/cutscenes/brick_cutscene.hpp"

/// The elder acorn bursts the three bricks that shut off the key of the great oak.
class BigOakKeyCutscene final : public BrickCutscene {
public:
    explicit BigOakKeyCutscene(Level& level);

private:
    void overState() override;
};

/// Bricks up the two ways into the beetle's arena, and wakes it.
struct GiantBeetleBossStartCutscene final : BrickCutscene {
    explicit GiantBeetleBossStartCutscene(Level& level);
};

/// Bursts the bricks over the arena, and gives the view back to the cat.
class GiantBeetleBossEndCutscene final : public BrickCutscene {
public:
    explicit GiantBeetleBossEndCutscene(Level& level);

private:
    void overState() override;
};
