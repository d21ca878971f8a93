/*
 * Runs a level one frame at a time and suspends it while a panel is open. The phase decides what a
 * frame does: play the level, update the panel, or carry on under the closing fade. Panels are
 * asked for through flags in Utils; updatePlaying finds a raised flag, open builds the panel, and
 * updatePanel closes it and passes its answer to the level. Leaving sets the phase, the choice and
 * the exit flag together.
 */
#include "states/level_state.hpp"

#include <utility>

#include "display/stage.hpp"
#include "entities/cats.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "game_utils/analytics_manager.hpp"
#include "levels/level.hpp"
#include "levels/won_level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

/// The flag that asks for a panel, and what the player's answer does to the level.
struct LevelPanelRule {
    LevelPanel kind;
    bool PanelRequests::*request;
    // Null where the answer changes nothing in the level.
    void (*onAnswer)(Level&, const PanelResult&) = nullptr;
};

namespace {

constexpr int ForcedPauseDelay = 20;
/// How long the map waits, after a level, before it reveals the next one.
constexpr int RevealDelayFrames = 120;

// The choosers run one more frame of the level, so that the newcomer is in place when the panel has gone.
void takeCat(Level& level, const PanelResult& result) {
    level.changeCat(static_cast<Cat>(result.CAT_INDEX));
    level.update();
}

void takeHelper(Level& level, const PanelResult& result) {
    level.changeHelper(result.HELPER_INDEX);
    level.update();
}

void leaveShop(Level&, const PanelResult&) {
    SoundSystem::PlayLevelMusic();
    // Drops a pause asked for while the shop was open, which would otherwise open the pause panel
    // next.
    Utils.PauseOn = false;
}

void takeRandomHelper(Level& level, const PanelResult& result) {
    if (result.GOLDEN_CAT_FLAG) level.setRandomHelper();
}

/// Of several requests the first here opens, and the others wait.
constexpr LevelPanelRule PanelRules[] = {
    {LevelPanel::Pause, &PanelRequests::PauseOn},
    {LevelPanel::Cat, &PanelRequests::CatOn, takeCat},
    {LevelPanel::Helper, &PanelRequests::HelperOn, takeHelper},
    {LevelPanel::Shop, &PanelRequests::ShopOn, leaveShop},
    {LevelPanel::Rate, &PanelRequests::RateOn},
    {LevelPanel::RandomHelper, &PanelRequests::RandomHelperOn, takeRandomHelper},
};

}  // namespace

LevelState::LevelState(LevelMaker makeLevel, PanelMaker makePanel)
    : makeLevel(std::move(makeLevel)), makePanel(std::move(makePanel)) {
    choice = Running;
}

LevelState::~LevelState() = default;

void LevelState::enterState(Game&) {
    runningLevel = makeLevel();
    Utils.CutsceneDelayTime = RevealDelayFrames;
    SoundSystem::PlayLevelMusic();
    AnalyticsManager::TrackScreenView("screen_level");
    backListener.connect(Utils.rootStage->backPressed, [this] { onBackKey(); });
    contextListener.connect(Utils.rootStage->contextRestored, [this] { onContextRestored(); });
}

void LevelState::updateState(Game&) {
    updateForcedPause();
    switch (phase) {
        case Phase::Playing: updatePlaying(); break;
        case Phase::InPanel: updatePanel(); break;
        case Phase::LevelComplete:
            updateLevel();
            // The level has had one more update since the win was seen, and goes on updating while
            // the screen leaves.
            leave(Phase::Leaving, Won);
            break;
        case Phase::Leaving: updateLevel(); break;
        case Phase::Quit: break;
    }
}

void LevelState::exitState(Game&) {
    HelpersManager::dismiss();
    // The victory tune fades out as the map appears.
    if (choice == Won) SoundSystem::StopMusic();
}

void LevelState::updateSlotDataAndSave() const {
    saveWonLevel(level());
}

void LevelState::updateForcedPause() {
    // Zero means no countdown. From 20, the pause is asked for on the twentieth call, and then
    // only if the level is still being played or has a panel open.
    if (framesToForcedPause == 0 || --framesToForcedPause > 0) return;
    if (phase == Phase::Playing || phase == Phase::InPanel) Utils.PauseOn = true;
}

void LevelState::updatePlaying() {
    updateLevel();
    for (const LevelPanelRule& rule : PanelRules) {
        // A request goes before the outcome of the level. A win on the same frame is looked at
        // once the panel has closed and the level has run again.
        if (Utils.*rule.request) return open(rule);
    }
    if (level().LEVEL_WON_FLAG) {
        phase = Phase::LevelComplete;
    } else if (level().EXIT_FLAG || level().GAME_OVER_FLAG) {
        leave(Phase::Leaving, Left);
    }
}

void LevelState::updatePanel() {
    openPanel->update();
    if (!openPanel->GET_OUT_FLAG) return;

    // The result is copied because closePanel destroys the panel that holds it; the rule's handler
    // is fetched early for the same reason, as openRule is cleared too.
    const PanelResult result = openPanel->result;
    if (result.QUIT_FLAG && openRule->kind == LevelPanel::Pause) {
        AnalyticsManager::TrackEvent("level", "quit", Utils.CurrentLevel);
        // The panel is left open on quitting, so it stays in view while nothing updates.
        return leave(Phase::Quit, Left);
    }
    const auto onAnswer = openRule->onAnswer;
    closePanel();
    if (onAnswer) onAnswer(level(), result);
}

void LevelState::updateLevel() {
    // The program is back from the background. That pause ends here, before the pause panel starts one of its own.
    if (Utils.CheckPause) Utils.EndPause();
    level().update();
}

void LevelState::open(const LevelPanelRule& rule) {
    openPanel = makePanel(rule.kind, level());
    // The pointer is kept until the panel closes, so the rule must come from the static table.
    openRule = &rule;
    phase = Phase::InPanel;
    // The pause on its way has been met by this one, and a second must not follow.
    if (rule.kind == LevelPanel::Pause) framesToForcedPause = 0;
    openPanel->popUp();
    Utils.StartPause();
}

void LevelState::closePanel() {
    openPanel.reset();
    Utils.EndPause();
    // The flag stays raised while the panel is open. Without clearing it here, the next frame of
    // play would open the same panel again.
    Utils.*std::exchange(openRule, nullptr)->request = false;
    phase = Phase::Playing;
}

void LevelState::leave(Phase closingPhase, Choice how) {
    phase = closingPhase;
    choice = how;
    GET_OUT_FLAG = true;
}

void LevelState::onBackKey() {
    // The panel only gets the key; it is closed by updatePanel once its exit flag is up. In the
    // closing phases the key does nothing.
    if (phase == Phase::InPanel) openPanel->backButtonAndroid();
    if (phase == Phase::Playing) Utils.PauseOn = true;
}

void LevelState::onContextRestored() {
    if (phase == Phase::InPanel) {
        // The panel is dropped without an answer, so leaveShop does not run and the level's music
        // has to be brought back here.
        if (openRule->kind == LevelPanel::Shop) {
            SoundSystem::StopMusic(true);
            SoundSystem::PlayLevelMusic();
        }
        closePanel();
    }
    // Play resumes for 20 frames before the pause panel opens.
    framesToForcedPause = ForcedPauseDelay;
}
