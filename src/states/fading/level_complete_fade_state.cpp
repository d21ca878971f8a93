/*
 * Decides in the constructor whether the won level brings a new cat, and then steps a small state
 * machine in each frame of the covering. Once the lines have arrived, advance either swaps them
 * for the cat's page and waits for its walk and pose, or waits for the items panel to finish. Its
 * result lets the base class exchange the screens, after which updateHold times the exit of
 * whichever lines are showing.
 */
#include "states/fading/level_complete_fade_state.hpp"

#include "base/numbers.hpp"
#include "entities/cats.hpp"
#include "game_utils/achievements_manager.hpp"
#include "game_utils/level_items.hpp"
#include "sound_system.hpp"
#include "sprites/cats/cat_sprites.hpp"
#include "sprites/game_sprite.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

/// A cat that joins the others at the end of a level.
struct JoiningCat {
    int level;
    Cat cat;
    /// Which of the level's collectibles it is.
    int item;
    /// The level can be won without it.
    bool canBeMissed;
    AchievementId achievement;
    std::string_view nameKey;
};

// Refers to nodes that the card's container holds, so the page must not outlive the container, and
// dropping the page takes nothing off the screen.
struct LevelCompleteFadeState::CatPage {
    GameText& newCatUnlockedText;
    GameSprite& catSprite;
    GameText& catNameText;
    SoundId voice;
    bool hasArrived = false;
};

namespace {

using StringsManager::GetString;

constexpr JoiningCat JoiningCats[] = {
    {10, Cat::Big, 1, false, "BIG_CAT_JOINED", "cat_name_2"},
    {15, Cat::Water, 1, false, "WATER_CAT_JOINED", "cat_name_3"},
    {21, Cat::Dark, 1, true, "DARK_CAT_JOINED", "cat_name_4"},
    {26, Cat::Small, 1, true, "SMALL_CAT_JOINED", "cat_name_5"},
    {42, Cat::Glide, 0, true, "GLIDE_CAT_JOINED", "cat_name_6"},
};

constexpr double TitleDelay = 0.1;

// Shares of the screen's height.
constexpr double CatTitleY = 0.2;
constexpr double CatNameY = 0.75;
constexpr int CatScale = 2;
/// From the cat's position to its middle, at that scale.
constexpr int CatHalfWidth = 16;

constexpr double PageDelay = 0.75;
constexpr double CatWalkSeconds = 1;
constexpr double TitleLeaveSeconds = 0.5;
constexpr double LinesLeaveSeconds = 0.25;
constexpr int PoseFrames = 60;

constexpr int HoldFrames = 30;
/// A new record keeps the card up for this long in all.
constexpr int RecordFrames = 180;
constexpr int BlinkOnFrames = 20;
constexpr int BlinkOffFrames = 10;

// Level 21 needs its item 1 collected in this run and not got before. Level 10 skips the check of
// the run, since it can't be won without the cat.
bool hasJustJoined(const JoiningCat& joining) {
    return joining.level == Utils.CurrentLevel && !LevelItems::HasItemBeenGot(joining.item) &&
           (!joining.canBeMissed || Utils.isItemCollected(joining.item));
}

}  // namespace

LevelCompleteFadeState::LevelCompleteFadeState()
    : LevelCard(RedPanel::RIGHT_LEFT, "time", Utils.GetLevelTimeSeconds()),
      levelCompleteText(addLine(GetString("level_clear"), Utils.HEIGHT / 4)) {
    itemsPanel.levelComplete();
    // Each row has its own level, so at most one page is built. A second match would replace
    // catPage while the first page's nodes stayed in the container.
    for (const JoiningCat& joining : JoiningCats) {
        if (hasJustJoined(joining)) addCatPage(joining);
    }
}

LevelCompleteFadeState::~LevelCompleteFadeState() = default;

void LevelCompleteFadeState::addCatPage(const JoiningCat& joining) {
    const CatTraits& traits = traitsOf(joining.cat);
    catPage = std::make_unique<CatPage>(CatPage{
        .newCatUnlockedText = addLine(GetString("cat_unlocked"), truncToInt(Utils.HEIGHT * CatTitleY)),
        .catSprite = container.emplace<GameSprite>(traits.sprite),
        .catNameText = addLine(GetString(joining.nameKey), truncToInt(Utils.HEIGHT * CatNameY)),
        .voice = traits.voice,
    });
    catPage->newCatUnlockedText.visible = false;
    catPage->catSprite.setScale(CatScale);
    catPage->catSprite.setPosition(startX, Utils.HEIGHT / 2);
    catPage->catSprite.play(HeroClip::Walk);
    // Submitted as soon as the card is built, before the page is seen.
    AchievementsManager::SubmitAchievement(joining.achievement);
}

void LevelCompleteFadeState::updateState(Game& game) {
    ++total_time;
    updateRecord();
    LevelCard::updateState(game);
    if (catPage) catPage->catSprite.updateScreenPosition();
}

void LevelCompleteFadeState::updateRecord() {
    bool& isShown = timeLine.value.visible;
    // Without a record the counter stands still. The call that toggles belongs to the new phase,
    // so in a full cycle the value shows for 21 frames and is hidden for 11.
    if (!Utils.IS_NEW_RECORD || ++blinkFrames <= (isShown ? BlinkOnFrames : BlinkOffFrames)) return;
    blinkFrames = 0;
    isShown = !isShown;
}

void LevelCompleteFadeState::tweensIn() {
    slideIn(levelCompleteText, TitleDelay);
    coinsPanel.updateAmount();
}

bool LevelCompleteFadeState::updateCover() {
    const bool isDone = advance();
    itemsPanel.update();
    return isDone;
}

bool LevelCompleteFadeState::advance() {
    using enum Progression;
    // Moves at most one step a frame, so Deciding lasts a single frame. The last two steps have no
    // successor and are asked again in each frame until the screens change.
    switch (progression) {
        case SlidingIn:
            if (hasArrived()) progression = Deciding;
            break;
        case Deciding:
            progression = catPage ? CatWalking : ItemsFinishing;
            if (catPage) newCatTweensIn();
            break;
        case CatWalking:
            if (catPage->hasArrived) poseCat();
            break;
        // True from the 61st frame of the pose onwards.
        case CatPosing: return ++poseFrames > PoseFrames;
        case ItemsFinishing: return itemsPanel.isAnimationOver();
    }
    return false;
}

// Everything waits 0.75 seconds. The texts then slide for 0.8 and arrive at 1.55, while the cat
// walks until 1.75, so its arrival alone can end the step.
void LevelCompleteFadeState::newCatTweensIn() {
    catPage->newCatUnlockedText.visible = true;
    slideIn(catPage->newCatUnlockedText, PageDelay);
    slideIn(catPage->catNameText, PageDelay);
    tweens.add({.seconds = CatWalkSeconds, .delay = PageDelay, .rounded = true})
        .moveX(catPage->catSprite, Utils.WIDTH / 2 - CatHalfWidth)
        .then([this] { catPage->hasArrived = true; });
    slideOn({&levelCompleteText}, TitleLeaveSeconds, PageDelay);
    slideOn({&itemsPanel, &timeLine}, LinesLeaveSeconds, PageDelay);
}

void LevelCompleteFadeState::poseCat() {
    catPage->catSprite.play(HeroClip::LevelStart);
    SoundSystem::PlaySound(catPage->voice);
    progression = Progression::CatPosing;
}

void LevelCompleteFadeState::updateHold(int frame) {
    // Leaves on frame 30, but with a record not before frame 180 counted over both halves. The
    // base class stops calling this once leave has run.
    if (frame < HoldFrames || (Utils.IS_NEW_RECORD && total_time < RecordFrames)) return;
    if (catPage) {
        leave({&catPage->newCatUnlockedText, &catPage->catSprite, &catPage->catNameText});
    } else {
        leave({&levelCompleteText, &itemsPanel, &timeLine});
    }
}
