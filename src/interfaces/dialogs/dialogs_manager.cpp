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

}  // namespace

DialogsManager::DialogsManager(Level& level)
    : level(level), touchListener(Utils.rootStage->touched, [this](const Touch& touch) { onTouch(touch); }) {}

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

Dialog& DialogsManager::add(Point anchor, std::string_view text, Dialog::Options options) {
    Dialog& dialog = dialogs.emplace(anchor, text, std::move(options));
    Utils.gameMovie->addChild(dialog);
    return dialog;
}

Dialog& DialogsManager::addOver(const Entity& speaker, std::string_view text, Dialog::Options options) {
    if (level.isInCutscene()) level.hud->resetCutsceneContinueTimer();
    const Point anchor{speaker.xPos + speaker.getBalloonXOffset(), speaker.yPos + speaker.getBalloonYOffset()};
    Dialog& dialog = add(anchor, text, std::move(options));
    dialog.keepOnScreen(level.camera->toScreen(anchor.x, anchor.y).x);
    return dialog;
}

void DialogsManager::update() {
    dialogs.updateEach([](Dialog& dialog) { dialog.update(); });
}

void DialogsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Dialog& dialog : dialogs) dialog.updateScreenPosition(camera);
}

void DialogsManager::onTouch(const Touch& touch) {
    if (!level.isInCutscene() || Utils.PauseOn || Utils.ShopOn) return;
    if (touch.isOnButton || touch.phase != TouchPhase::Ended) return;
    level.hud->endContinue();
    for (Dialog& dialog : dialogs) dialog.processInput();
}

void DialogsManager::onRate() {
    Utils.RateOn = true;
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
