#pragma once

#include <memory>

#include "states/fading/level_card.hpp"

struct JoiningCat;

/// The card after a win: the collectibles, the coins and the time, and then a page for a cat that has just joined.
/// It must be built before the run is saved, to see what is new, and the save must come before its second frame.
class LevelCompleteFadeState : public LevelCard {
public:
    LevelCompleteFadeState();
    ~LevelCompleteFadeState() override;

    void updateState(Game& game) override;

private:
    enum class Progression { SlidingIn, Deciding, CatWalking, CatPosing, ItemsFinishing };
    struct CatPage;

    void tweensIn() override;
    bool updateCover() override;
    void updateHold(int frame) override;

    bool advance();
    void addCatPage(const JoiningCat& joining);
    void newCatTweensIn();
    void poseCat();
    void updateRecord();

    GameText& levelCompleteText;
    /// Null unless a cat has joined.
    std::unique_ptr<CatPage> catPage;
    Progression progression = Progression::SlidingIn;
    int poseFrames = 0;
    int blinkFrames = 0;
    /// Frames over both halves.
    int total_time = 0;
};
