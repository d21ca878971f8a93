#pragma once

#include "display/image.hpp"
#include "levels/cutscenes/minigame_cutscene.hpp"

/// Shows five arrows, up or down, and puts the bell in the lane to which those five forks lead.
class DirectionsCutscene : public MinigameCutscene {
public:
    explicit DirectionsCutscene(Level& level);

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void showArrow();
    void drawArrow();
    void fadeBalloon(int steps, double change);
    void placePrizes();

    Image balloon;
    int upArrows = 0;
};
