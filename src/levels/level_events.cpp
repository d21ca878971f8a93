/*
 * Carries out what the level's objects and panels ask for: cutscenes, effects on the whole world,
 * changes of cat or helper, and the ends of a visit. A state machine holds the phase: the intro
 * passes straight into a cutscene, its end leads to play, and only play has rules that lead to the
 * exit walk or the end. Choices that outlast the visit are written through `saved` and then stored
 * with `SaveGameVariables`.
 */
#include <bit>

#include "entities/enemies/enemies_manager.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "entities/hero.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "game_utils/analytics_manager.hpp"
#include "game_utils/random.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/hud.hpp"
#include "levels/backgrounds/backgrounds_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/cutscenes/level_intro_cutscene.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_numbers.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr State Intro{"IS_INTRO_STATE"};
constexpr State InCutscene{"IS_CUTSCENE_STATE"};
constexpr State Playing{"IS_PLAYING_STATE"};
constexpr State Exiting{"IS_EXITING_LEVEL_STATE"};
constexpr State Ended{"IS_LEVEL_END_STATE"};

constexpr Action CutsceneStart{"CUTSCENE_START_ACTION"};
constexpr Action CutsceneEnd{"CUTSCENE_END_ACTION"};
constexpr Action ExitLevel{"EXIT_LEVEL_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr int ExitWalkFrames = 31;
constexpr int ButterflyFanfareFrames = 101;
constexpr double HeadPoundShake = 4;

/// For every cat but the grey one, in the order of `Cat`.
constexpr AchievementId CatAchievements[] = {"BIG_CAT_JOINED", "WATER_CAT_JOINED", "DARK_CAT_JOINED",
                                             "SMALL_CAT_JOINED", "GLIDE_CAT_JOINED"};

constexpr int HelperCount = HelpersManager::HelperCount;
/// The free helper is one of the first four, and against the first boss always the first.
constexpr int FreeHelperCount = 4;
constexpr int FirstBossLevel = 7;
constexpr int StartsBeforeFirstOffer = 7;
constexpr int StartsBetweenOffers = 5;
/// A player who has lost this often in a row gets the golden cat instead of an offer.
constexpr int GameOversWithoutOffer = 2;

// Returns a reference into the slot, so assigning to the result changes the variable itself.
// Callers still have to call `SaveGameVariables` afterwards.
int& saved(GameSlot::Variable variable) {
    return Utils.Slot.gameVariables[variable];
}

void trackLevelEvent(std::string_view action) {
    AnalyticsManager::TrackEvent("level", action, Utils.CurrentLevel);
}

// All conditions must hold at once. The day check compares with what `setRandomHelper` stored, so
// once a free helper has been taken no other is offered until `CurrentDay` changes.
bool isRandomHelperDue() {
    const Platform& platform = *Utils.platform;
    return !isTownLevel(Utils.CurrentLevel) && !Utils.IS_ON_WINDOWS && platform.device.isNetworkReachable() &&
           Utils.RandomHelperCounter >= StartsBeforeFirstOffer &&
           Utils.CurrentDay != saved(GameSlot::VARIABLE_LAST_DAY_2) &&
           Utils.GAME_OVER_COUNTER < GameOversWithoutOffer && platform.rewardedVideo.isVideoAvailable();
}

}  // namespace

// No rule leads out of `Exiting` or `Ended`, and none starts a cutscene from within another.
void Level::initStateMachine() {
    stateMachine.setRules({
        {Intro, CutsceneStart, InCutscene},
        {Playing, CutsceneStart, InCutscene},
        {InCutscene, CutsceneEnd, Playing},
        {Playing, ExitLevel, Exiting},
        {Playing, End, Ended},
    });

    stateMachine.setFunctionToState(Intro, [this] {
        startCutscene(std::make_unique<LevelIntroCutscene>(*this));
        trackLevelEvent("start");
    });
    stateMachine.setFunctionToState(Exiting, [this] {
        blockInput();
        exitWalkFramesLeft = ExitWalkFrames;
    });
    // Comes last because entering `Intro` relies on the rules and functions above. Its cutscene
    // also needs the cat, the HUD and the cutscenes manager, so those must exist by now.
    stateMachine.setState(Intro);
}

bool Level::isPlaying() const {
    return stateMachine.isIn(Playing);
}

bool Level::isInCutscene() const {
    return stateMachine.isIn(InCutscene);
}

bool Level::isExiting() const {
    return stateMachine.isIn(Exiting);
}

void Level::blockInput() {
    BLOCK_INPUT = true;
    // `LevelInput` ignores key releases while input is blocked. Without this reset, a side let go
    // during the block would still count as held afterwards.
    leftPressed = rightPressed = false;
}

void Level::startCutscene(std::unique_ptr<Cutscene> cutscene) {
    hero().xVel = 0;
    blockInput();
    // The cutscene has to be asked before it is moved into the manager below, which leaves this
    // pointer null.
    if (cutscene->hasLetterbox()) hud->startCutscene();
    stateMachine.performAction(CutsceneStart);
    cutscenesManager->add(std::move(cutscene));
}

void Level::endCutscene() {
    stateMachine.performAction(CutsceneEnd);
    allowInput();
    hud->endCutscene();
}

void Level::headPound() {
    camera->shake(HeadPoundShake);
    backgroundsManager->shake();
    decorationsManager->shake();
    enemiesManager->shake();
}

void Level::freezeAction(int timeout) {
    Utils.FreezeOn = true;
    freezeFramesLeft = timeout;
}

void Level::setGoldenCat() {
    Utils.IS_GOLDEN_CAT = true;
    SoundSystem::StopMusic();
    SoundSystem::PlayMusic("invincible");
    // The cats out of play are made golden too, so a change of cat keeps the effect.
    for (const auto& cat : heroes) cat->setGoldenCat();
}

void Level::restoreLevelMusicAfterButterflies(bool allCaught) {
    if (!isPlaying() || hero().isOutOfPlay()) return;
    SoundSystem::StopMusic(true);
    if (allCaught) {
        SoundSystem::PlaySound("butterflies_complete");
        // The level music is not restarted here in this case; the fanfare gets these frames to
        // itself first.
        musicPauseFramesLeft = ButterflyFanfareFrames;
    } else {
        SoundSystem::PlayLevelMusic();
    }
}

void Level::startTimer() {
    Utils.StartTimer();
}

void Level::levelStart() {
    // Counts every start, even when no offer follows. A count of 6 becomes 7 and may bring an
    // offer, which sets it back to 7 - 5 = 2, so five more starts are needed. If another condition
    // fails, the count keeps growing and the offer comes at the first start that meets them all.
    ++Utils.RandomHelperCounter;
    if (!isRandomHelperDue()) return;
    Utils.RandomHelperOn = true;
    Utils.RandomHelperCounter = StartsBeforeFirstOffer - StartsBetweenOffers;
}

/// A fresh cat would stand in a world that is frozen for good, or miss its own victory.
bool Level::canChangeParty() const {
    return !hero().isOutOfPlay();
}

void Level::changeCat(Cat cat) {
    if (!canChangeParty()) return;
    const int index = static_cast<int>(cat);
    // The grey cat is 0 and has no entry, hence the shift by one: cat 1 submits "BIG_CAT_JOINED".
    // This precedes the check below, so choosing the cat already in play still submits it.
    if (cat != Cat::Grey) AchievementsManager::SubmitAchievement(CatAchievements[index - 1]);
    if (cat == hero().cat()) return;

    // From here `hero()` is the new cat, while `previous` stays valid because `heroes` owns both.
    Hero& previous = *std::exchange(activeHero, heroes.at(index).get());
    hero().takeOverFrom(previous);
    SoundSystem::PlaySound("item_pop");
    topParticlesManager->pushParticle(ItemExplosionParticleSprite, {.at = hero().centre()});
    saved(GameSlot::VARIABLE_CAT) = index;
    SaveManager::SaveGameVariables();
}

void Level::changeHelper(int index, bool isRandom) {
    if (index == 0 || !canChangeParty()) return;
    SoundSystem::PlaySound("item_pop");
    helpersManager->changeHelper(index, isRandom);

    int& usedHelpers = saved(GameSlot::VARIABLE_HELP_USED);
    // One bit per helper: helper 3 sets bit 2, which adds 4. Summoning it again changes nothing.
    usedHelpers |= 1 << (index - 1);
    SaveManager::SaveGameVariables();
    constexpr unsigned AllHelpers = (1U << HelperCount) - 1;
    // Progress is the share of distinct helpers used, as a percentage: 3 of 7 gives about 42.9.
    // The mask keeps other bits out of the count.
    AchievementsManager::SubmitAchievement("ALL_HELPERS",
                                           std::popcount(usedHelpers & AllHelpers) * 100.0 / HelperCount);
}

void Level::setRandomHelper() {
    const int draw = randomInt(FreeHelperCount);
    changeHelper(Utils.CurrentLevel == FirstBossLevel ? 1 : draw + 1, true);
    saved(GameSlot::VARIABLE_LAST_DAY_2) = Utils.CurrentDay;
    SaveManager::SaveGameVariables();
}

void Level::rateAndroid() {
    // There may be no such character in the level; the answer is saved either way.
    if (NPC* asker = npcsManager->getRateMeNPC()) asker->rateThanks();
    saved(GameSlot::VARIABLE_RATE_GAME) = 1;
    SaveManager::SaveGameVariables();
}

void Level::won() {
    LEVEL_WON_FLAG = true;
    stateMachine.performAction(End);
    trackLevelEvent("won");
}

void Level::exit() {
    // Only begins the walk through the door. `EXIT_FLAG` is not set here.
    stateMachine.performAction(ExitLevel);
    trackLevelEvent("quit");
}

void Level::gameOver() {
    // The exchange lets repeated calls track the event only once.
    if (!std::exchange(GAME_OVER_FLAG, true)) trackLevelEvent("game_over");
    stateMachine.performAction(End);
}
