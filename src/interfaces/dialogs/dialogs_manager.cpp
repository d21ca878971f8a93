/*
 * Creates balloons, updates them, and takes them out of its list once they are dead. Both ways of
 * opening one end in add(), which prefers an idle balloon built by prepare() and otherwise makes a
 * new one; retire() later puts a prepared balloon back as idle. Balloons over a speaker are also
 * pushed onto the screen, once, from where the camera is at that moment. Taps reach the balloons
 * through the stage listener, and only in a cutscene.
 */
#include "interfaces/dialogs/dialogs_manager.hpp"

#include "display/stage.hpp"
#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/hud.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/particles/particle_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int RateReward = 50;
/// Balloons that may be up at once before the list of them has to grow.
constexpr std::size_t UsualBalloons = 8;

}  // namespace

// The listener's function holds `this`, so the manager has to stay at one address while it
// listens.
DialogsManager::DialogsManager(Level& level)
    : level(level), touchListener(Utils.rootStage->touched, [this](const Touch& touch) { onTouch(touch); }) {
    dialogs.reserve(UsualBalloons);
}

Dialog& DialogsManager::createBalloonOn(std::string_view text, const Entity& speaker, std::function<void()> onComplete,
                                        int delay) {
    return addOver(speaker, text, {.onComplete = std::move(onComplete), .delay = delay});
}

Dialog& DialogsManager::createRateBalloonOn(std::string_view text, const Entity& speaker,
                                            std::function<void()> onComplete, int delay) {
    return addOver(speaker, text,
                   {.onComplete = std::move(onComplete), .delay = delay, .onRate = [this] { onRate(); }});
}

Dialog& DialogsManager::createTutorialDialog(std::string_view text, double x, double y, const SpriteDef* picture) {
    return add({x, y}, text, {.picture = picture});
}

void DialogsManager::prepare(std::string_view text, const SpriteDef* picture) {
    auto dialog = std::make_unique<Dialog>(Point{}, text, Dialog::Options{.picture = picture});
    const Dialog* built = dialog.get();
    // The plain pointer stays in the record while `idle` is empty, and is how retire() recognises
    // the balloon. The anchor is a placeholder until reopen() sets the real one.
    prepared.push_back({std::string(text), picture, built, std::move(dialog)});
}

Dialog& DialogsManager::add(Point anchor, std::string_view text, Dialog::Options options) {
    // The slots of balloons that have gone are given back once none is up, so the list keeps its size.
    if (dialogs.begin() == dialogs.end()) dialogs.clear();
    Dialog* dialog = nullptr;
    if (std::unique_ptr<Dialog> ready = takePrepared(text, options)) {
        ready->reopen(anchor, std::move(options));
        dialog = &dialogs.add(std::move(ready));
    } else {
        dialog = &dialogs.emplace(anchor, text, std::move(options));
    }
    Utils.gameMovie->addChild(*dialog);
    return *dialog;
}

std::unique_ptr<Dialog> DialogsManager::takePrepared(std::string_view text, const Dialog::Options& options) {
    if (options.onRate) return nullptr;
    for (Prepared& each : prepared) {
        // Moving out of `idle` leaves it null, so a balloon that is up is passed over, and a
        // second request for the same text takes another prepared one or has one built. Pictures
        // are matched by address, not by content.
        if (each.idle && each.picture == options.picture && each.text == text) return std::move(each.idle);
    }
    return nullptr;
}

void DialogsManager::retire(std::unique_ptr<Dialog> dialog) {
    for (Prepared& each : prepared) {
        if (each.dialog != dialog.get()) continue;
        // Put away before it is stored, so whatever lies in `idle` is ready for reopen(). With no
        // match, the dialog is destroyed when the parameter goes out of scope.
        dialog->putAway();
        each.idle = std::move(dialog);
        return;
    }
}

Dialog& DialogsManager::addOver(const Entity& speaker, std::string_view text, Dialog::Options options) {
    if (level.isInCutscene()) level.hud->resetCutsceneContinueTimer();
    const Point anchor{speaker.xPos + speaker.getBalloonXOffset(), speaker.yPos + speaker.getBalloonYOffset()};
    Dialog& dialog = add(anchor, text, std::move(options));
    dialog.keepOnScreen(level.camera->toScreen(anchor.x, anchor.y).x);
    return dialog;
}

void DialogsManager::update() {
    // An update may run onComplete, which may open another balloon and make the list grow, so the
    // loop goes by index and reads the size each time. A released balloon leaves an empty slot,
    // which is why null is skipped.
    for (std::size_t index = 0; index < dialogs.size(); ++index) {
        Dialog* dialog = dialogs[index];
        if (!dialog) continue;
        dialog->update();
        if (dialog->dead) retire(dialogs.release(index));
    }
}

void DialogsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Dialog& dialog : dialogs) dialog.updateScreenPosition(camera);
}

void DialogsManager::onTouch(const Touch& touch) {
    if (!level.isInCutscene() || Utils.PauseOn || Utils.ShopOn) return;
    // A touch that ends on a button, such as the rating button, is left to that button and does
    // not also turn the page.
    if (touch.isOnButton || touch.phase != TouchPhase::Ended) return;
    level.hud->endContinue();
    // A tap can start the shrinking but cannot finish it, so no onComplete runs and adds balloons
    // during this loop.
    for (Dialog& dialog : dialogs) dialog.processInput();
}

void DialogsManager::onRate() {
    Utils.RateOn = true;
    // A reference into the slot's variables, so setting it to 1 marks the reward as given before
    // the variables are saved. A first press turns 120 coins into 170; later ones only open the
    // prompt.
    int& rewarded = Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_REWARD];
    if (rewarded != 0) return;

    rewarded = 1;
    Utils.Slot.playerInventory[LevelItems::ITEM_COIN] += RateReward;
    SaveManager::SaveInventory(/*justCoins=*/true);
    SaveManager::SaveGameVariables();

    SoundSystem::PlaySound("item_appear");
    const Hero& hero = level.hero();
    level.topParticlesManager->pushParticle(FiftyCoinsParticleSprite, {.at = {hero.centre().x, hero.yPos}});
}
