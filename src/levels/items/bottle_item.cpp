/*
 * Runs a bottle from the touch to the release of its butterflies. collectedAnimation() freezes the
 * level with no set end, and from then on updateFreeze() drives the item: it rises, waits at the
 * top while five images spiral out of the view, and then pops. finish() thaws the level and
 * performs End, and deadAnimation() then has the items manager create the butterflies that can be
 * caught.
 */
#include "levels/items/bottle_item.hpp"

#include <algorithm>

#include "levels/cameras/screen_camera.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int CorkPicture = 6;
constexpr int UntilFurtherNotice = -1;

constexpr double SpiralTurn = 0.1;
constexpr int StepsPerSpeedUp = 4;
constexpr double SpeedUp = 0.2;
constexpr double TopSpeed = 3;

constexpr Picture SpiralPictures[ButterflyItem::Count] = {
    "butterflyItemSprite1Anim_a"_sprites, "butterflyItemSprite2Anim_a"_sprites, "butterflyItemSprite3Anim_a"_sprites,
    "butterflyItemSprite4Anim_a"_sprites, "butterflyItemSprite5Anim_a"_sprites,
};

}  // namespace

BottleItem::BottleItem(Level& level, double x, double y) : Item(level, x, y, BottleItemSprite) {
    stateMachine.setState(ItemState::Standing);
}

void BottleItem::collectedAnimation() {
    SoundSystem::StopMusic(true);
    SoundSystem::PlayMusic("butterflies");
    if (isInsideScreen()) SoundSystem::PlaySound("pot_collected");
    sprite->play(ItemClip::Large);
    level.freezeAction(UntilFurtherNotice);
}

void BottleItem::updateFreeze() {
    if (isIn(ItemState::Collected)) updateCollected();
}

void BottleItem::updateCollected() {
    soundCork();
    const int framesAtTop = rise({});
    // Tested ahead of the frame count, which keeps growing at the top, so the frame after the
    // spiral has left ends the item.
    if (hasSpiralLeft) {
        finish();
    } else if (framesAtTop == 1) {
        startSpiral();
    } else if (framesAtTop > 1) {
        widenSpiral(framesAtTop - 1);
    }
}

void BottleItem::soundCork() {
    // A picture can last several frames; `hasPopped` holds the sound to one.
    if (hasPopped || !sprite->isSelected(ItemClip::Get) || shownClip().currentFrame() + 1 != CorkPicture) return;
    hasPopped = true;
    SoundSystem::PlaySound("pot_pop");
}

void BottleItem::startSpiral() {
    for (int number = 0; number < ButterflyItem::Count; ++number) {
        Utils.topWorld->addChild(butterfly_images[number].emplace(SpiralPictures[number].frame()));
    }
    SoundSystem::PlaySound("butterflies_appear");
}

// The radius grows by 0.1 in each of the first four steps, by 0.3 in the next four, and by 3 from
// step 61 on. One butterfly still in view keeps the spiral going.
void BottleItem::widenSpiral(int step) {
    radius += radius_speed;
    angle -= SpiralTurn;
    if (step % StepsPerSpeedUp == 0) radius_speed = std::min(radius_speed + SpeedUp, TopSpeed);

    for (int number = 0; number < ButterflyItem::Count; ++number) {
        if (level.camera->getCameraRect().contains(spiralPoint(number))) return;
    }
    for (auto& image : butterfly_images) image.reset();
    hasSpiralLeft = true;
}

void BottleItem::finish() {
    Utils.FreezeOn = false;
    stateMachine.performAction(End);
    SoundSystem::PlaySound("item_pop");
    explode();
}

void BottleItem::deadAnimation() {
    level.itemsManager->createButterflies();
    Item::deadAnimation();
}

Point BottleItem::spiralPoint(int number) const {
    // Five butterflies stand 72 degrees apart, and a turn of 0 lies straight below.
    const double turn = angle + number * 2 * Pi / ButterflyItem::Count;
    return {std::floor(xPos + std::sin(turn) * radius), std::floor(yPos + std::cos(turn) * radius)};
}

void BottleItem::updateScreenPosition(const ScreenCamera& camera) {
    Item::updateScreenPosition(camera);
    for (int number = 0; number < ButterflyItem::Count; ++number) {
        // The images exist only between startSpiral() and the end of the spiral.
        if (!butterfly_images[number]) continue;
        const Point at = spiralPoint(number);
        butterfly_images[number]->setPosition(camera.toScreen(at.x, at.y));
    }
}
