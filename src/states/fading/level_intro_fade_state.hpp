#pragma once

#include <string>

#include "states/fading/level_card.hpp"

/// The card on the way into the current level: its number and name, its collectibles and its best time.
class LevelIntroFadeState : public LevelCard {
public:
    LevelIntroFadeState();

    /// "World 1-3". A town has a house for its number, and a secret level a question mark.
    static std::string getLevelString(int level);

private:
    void tweensIn() override;
    bool updateCover() override { return hasArrived(); }
    void updateHold(int frame) override;

    GameText& levelText;
    GameText& levelTitleText;
};
