/*
 * Handles plain and red coins, from the shared spin to the payout. Standing coins take their
 * picture from the items manager's `coin_frame`, which keeps them in step. A plain coin pays and
 * ends inside collectedAnimation(), while a red one pays at once but rises and hovers before it
 * pops and is counted.
 */
#include "levels/items/coins.hpp"

#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/items/item_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr Rect ContactBox{3, 2, 10, 17};
constexpr int SparkleCount = 2;
// Negative, so the view is shrunk by 8 pixels instead of grown.
constexpr double InnerViewMargin = -8;

constexpr int CoinsForAchievement = 1000;
constexpr int CoinsPerReport = 100;

constexpr int RedClip = 2;
constexpr int RedCoinWorth = 2;
constexpr int RedCoinHoverFrames = 30;

void countCoinEverTaken() {
    const int total = ++Utils.Slot.gameVariables[GameSlot::VARIABLE_COINS];
    // Reports go out at each hundredth coin up to the thousandth: 300 coins send 30 percent.
    if (total > CoinsForAchievement || total % CoinsPerReport != 0) return;
    AchievementsManager::SubmitAchievement("1000_COINS", total * 100.0 / CoinsForAchievement);
}

}  // namespace

Coin::Coin(Level& level, double x, double y, const SpriteDef& look) : Item(level, x, y, look) {
    aabb = ContactBox;
}

void Coin::updateScreenPosition(const ScreenCamera& camera) {
    Item::updateScreenPosition(camera);
    if (isIn(ItemState::Standing)) shownClip().showFrame(IS_FROZEN ? 1 : level.itemsManager->coin_frame + 1);
}

void Coin::collectedAndApplyMultiplier(int multiplier) {
    // Must be set before collected(), which pays out during the state change. This way in also
    // passes by the ice test and the sound of CoinItem::checkEntitiesCollision().
    MULTIPLIER = multiplier;
    collected();
}

void Coin::sparkle(SparkleColor color) const {
    level.particlesManager->itemSparkles(color, *this, aabb.centre(), SparkleCount);
}

CoinItem::CoinItem(Level& level, double x, double y) : Coin(level, x, y, CoinItemSprite) {
    stateMachine.setState(ItemState::Standing);
}

void CoinItem::postInit() {
    // Looks at the tile under the coin's middle, 8 pixels in from its left and top.
    IS_FROZEN = tileAt(Size / 2, Size / 2) == TileValue::Ice;
}

void CoinItem::checkEntitiesCollision() {
    if (IS_FROZEN || !isTouchedByHero()) return;
    SoundSystem::PlaySound("coin");
    collected();
}

bool CoinItem::isInsideInnerScreen() const {
    return getAABB().intersects(level.camera->getGrownRect(InnerViewMargin));
}

void CoinItem::collectedAnimation() {
    countCoinEverTaken();
    Utils.AddCoins(MULTIPLIER);
    sparkle(SparkleColor::Yellow);
    stateMachine.performAction(End);
}

DarkCoinItem::DarkCoinItem(Level& level, double x, double y) : Coin(level, x, y, DarkCoinItemSprite) {
    stateMachine.setState(ItemState::Standing);
}

void DarkCoinItem::collectedAnimation() {
    SoundSystem::PlaySound("red_coin");
    Utils.AddCoins(RedCoinWorth);
    sparkle(SparkleColor::Red);
    sprite->play(RedClip);
}

void DarkCoinItem::leapAnimation() {
    sprite->play(RedClip);
}

void DarkCoinItem::updateCollected() {
    // rise() returns 0 until the top, so the coin pops on its 30th frame there.
    if (rise({}) < RedCoinHoverFrames) return;
    ++CAUGHT_COUNTER;
    if (isInsideSoundScreen()) SoundSystem::PlaySound("item_pop");
    stateMachine.performAction(End);
    explode(Size / 2);
}
