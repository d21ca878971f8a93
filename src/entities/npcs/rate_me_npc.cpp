/*
 * Replaces the villager's usual talk with a rating request while the game is unrated, and keeps a
 * reward picture above him that fades in at creation and after a talk.
 */
#include "entities/npcs/rate_me_npc.hpp"

#include <algorithm>

#include "interfaces/hud.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr double FadeInPerFrame = 0.1;
constexpr double FreeCoinsLift = 16;

bool isRewardTaken() {
    return Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_REWARD] != 0;
}

}  // namespace

bool RateMeNPC::isGameRated() {
    return Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_GAME] != 0;
}

RateMeNPC::RateMeNPC(Level& level, const TalkerKind& kind, const NPCPlacement& placement)
    : TalkerNPC(level, kind, placement), freeCoinsImage(FreeCoinsBalloonSprite, *Utils.topWorld) {
    fadeInFreeCoins();
}

void RateMeNPC::fadeInFreeCoins() {
    freeCoinsImage.visible = true;
    freeCoinsImage.setAlpha(0);
}

void RateMeNPC::update() {
    freeCoinsImage.setAlpha(std::min(freeCoinsImage.alpha() + FadeInPerFrame, 1.0));
    // Tested after the fade on every update, so the picture goes as soon as either variable is
    // set, even if the end of a talk has just made it visible.
    if (isGameRated() || isRewardTaken()) freeCoinsImage.visible = false;
    TalkerNPC::update();
}

void RateMeNPC::updateScreenPosition(const ScreenCamera& camera) {
    TalkerNPC::updateScreenPosition(camera);
    freeCoinsImage.setPosition(camera.toScreen(centre().x, yPos - FreeCoinsLift));
}

void RateMeNPC::heroInteractionStart() {
    if (isGameRated()) return TalkerNPC::heroInteractionStart();
    const auto& request = StringsManager::GetString(isRewardTaken() ? "npc_rate" : "rate_android_1");
    dialog = &level.hud->dialogsManager.createRateBalloonOn(request, *this);
    freeCoinsImage.visible = false;
}

void RateMeNPC::heroInteractionEnd() {
    TalkerNPC::heroInteractionEnd();
    // Drops any alpha gained while the picture was hidden for the talk, so it takes about ten
    // updates to come back.
    fadeInFreeCoins();
}
