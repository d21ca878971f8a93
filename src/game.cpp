/*
 * Runs the current screen and exchanges it under cover of a fade. A screen raises GET_OUT_FLAG,
 * `setFadeOut` looks up the way for its choice, and the fade starts to cover. When the fade raises
 * FADE_OUT_FLAG, the next `updateScreen` swaps the screens and enters the same fade again to
 * uncover. The screen is updated before the fade, so the swap waits for the following frame.
 */
#include "game.hpp"

#include <algorithm>
#include <utility>

#include "display/stage.hpp"
#include "frame_step.hpp"
#include "game_utils/save_manager.hpp"
#include "sound_system.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

void noteFirstBoot() {
    auto& hasBooted = Utils.Slot.gameVariables[GameSlot::VARIABLE_FIRST_BOOT];
    if (std::exchange(hasBooted, 1) == 0) SaveManager::SaveGameVariables();
}

}  // namespace

Game::Game(std::unique_ptr<Screen> first, std::span<const Transition> flow)
    : flow(flow), formerRoot(std::exchange(Utils.rootMovie, &root)), currentState(std::move(first)) {
    Utils.rootStage->addChild(root);
    currentState->enterState(*this);
    noteFirstBoot();
}

// The fade and the screen go while `Utils.rootMovie` still points to `root`; the former root
// returns after them.
Game::~Game() {
    currentFadeState.reset();
    currentState.reset();
    Utils.rootMovie = formerRoot;
}

void Game::update() {
    stepFrame([this] {
        updateScreen();
        if (currentFadeState) currentFadeState->updateState(*this);
        updateSaveNotice();
    });
    finishedFade.reset();
}

void Game::deactivate() {
    if (!Utils.isPanelOn() && !Utils.CheckPause) {
        Utils.StartPause();
        Utils.CheckPause = true;
    }
    SoundSystem::StopMusic(true);
}

void Game::activate() {
    SoundSystem::PlayLastMusic(true);
}

void Game::removeFader() {
    if (!currentFadeState) return;
    currentFadeState->exitState(*this);
    // The fade may call this from its own `updateState`, so it is parked here and outlives that
    // call; `update` destroys it after the step.
    finishedFade = std::move(currentFadeState);
}

void Game::updateScreen() {
    currentState->updateState(*this);
    if (std::exchange(currentState->GET_OUT_FLAG, false)) setFadeOut();

    // Both exchanges clear what they read, so one signal swaps the screens once. `atSwitch` runs
    // while the old screen still exists.
    if (std::exchange(FADE_OUT_FLAG, false) && transition) {
        const Transition& way = *std::exchange(transition, nullptr);
        if (way.atSwitch) way.atSwitch();
        changeState(way.to);
        setFadeIn();
    }
}

void Game::setFadeOut() {
    const auto way = std::ranges::find_if(
        flow, [this](const Transition& row) { return row.choice == currentState->choice && row.from(*currentState); });
    // The first matching row wins. With no match the screen simply stays, its request already
    // cleared.
    if (way == flow.end()) return;

    removeFader();  // The last fade may still be uncovering.
    transition = &*way;
    covering = true;
    currentFadeState = way->fade();
    currentFadeState->enterState(*this);
    if (way->onTrigger) way->onTrigger(*currentState);
}

void Game::setFadeIn() {
    covering = false;
    currentFadeState->enterState(*this);
}

void Game::updateSaveNotice() {
    if (const std::optional<std::string> file = SaveManager::TakeFailedSave()) {
        saveNotice.reset();  // the new one takes its place
        saveNotice.emplace(*file);
    } else if (saveNotice && !saveNotice->update()) {
        saveNotice.reset();
    }
}

void Game::changeState(std::unique_ptr<Screen> (*makeScreen)()) {
    TextureManager::UnloadTexture();
    currentState->exitState(*this);
    // The old screen gives back the shared layers before the new one claims them.
    currentState.reset();
    currentState = makeScreen();
    currentState->enterState(*this);
}
