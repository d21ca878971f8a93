/*
 * Queues seven hops of a bell and two coins, each hop smaller and quicker than the last until the
 * magnitude reaches its floor. Between hops shuffle() gives the hoppers other pots, but none
 * follows the last hop, so the real prizes lie where the pictures last landed. Each hopper keeps
 * its own clock, and a hop is over when the slowest is down. The steps change only pot and height,
 * which updateScreenPosition() turns into places on the screen.
 */
#include "levels/cutscenes/three_pots_cutscene.hpp"

#include <algorithm>

#include "base/easings.hpp"
#include "display/container.hpp"
#include "display/image.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/items/item.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

constexpr double RestingY = 120;
constexpr double BellItemY = 128;
constexpr double CoinItemY = 112;
constexpr Point BellPivot{16, 19};
constexpr Point CoinPivot{8, 8};

/// The pots of the bell and of the two coins.
constexpr int Layouts[][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};

constexpr int FramesBeforeHops = 60;
constexpr int Hops = 7;
/// A hop's height, time and pause shrink with its magnitude, which falls from 1 by this step and no lower than it.
constexpr double MagnitudeStep = 0.2;
constexpr int HighestHop = 24;
constexpr int LowestHop = 16;
constexpr double ShortestRise = 0.5;
constexpr double LongestRise = 0.7;
constexpr int LongestPause = 30;

}  // namespace

ThreePotsCutscene::ThreePotsCutscene(Level& level, std::function<void(const Prizes&)> onPrizesPlaced)
    : MinigameCutscene(level) {
    for (Hopper& hopper : hoppers) {
        const bool isBell = &hopper == &hoppers.front();
        const Picture look = isBell ? "bellItemSpriteStandAnim_a"_sprites : "coinSpriteStandAnim_a"_sprites;
        hopper.picture = std::make_unique<Image>(look);
        hopper.picture->setPivot(isBell ? BellPivot : CoinPivot);
        Utils.world->addChild(*hopper.picture);
    }
    // Must come before the first positioning, as it gives each hopper its pot and resting height.
    shuffle();
    updateScreenPosition(*level.camera);

    walkHeroTo(PotCentres[1]);
    wait(FramesBeforeHops);
    double magnitude = 1;
    for (int count = 0; count < Hops; ++count) {
        hop(magnitude);
        // The new layout comes in the last frame of the pause.
        if (count + 1 < Hops) then([this] { shuffle(); });
        // The seven magnitudes are 1, 0.8, 0.6, 0.4 and then 0.2 three times.
        magnitude = std::max(magnitude - MagnitudeStep, MagnitudeStep);
    }
    wait(1);
    then([this, onPrizesPlaced] {
        onPrizesPlaced(placePrizes());
        lockView(this->level);
    });
    wait(1);
}

ThreePotsCutscene::~ThreePotsCutscene() = default;

void ThreePotsCutscene::hop(double magnitude) {
    // Set up in a frame of its own; the hop itself starts in the next.
    wait(1);
    then([this, magnitude] {
        for (Hopper& hopper : hoppers) {
            // Drawn for each hopper apart, so they land at different times.
            hopper.time = playBetween(ShortestRise, LongestRise) * magnitude;
            hopper.tick = 0;
            hopper.isRising = true;
        }
    });
    wait(1);
    // The heights run 24, 19 and then 16, since 24 * 0.6 is cut to 14 and raised to the lowest
    // hop.
    until([this, height = std::max(truncToInt(HighestHop * magnitude), LowestHop)] {
        const Hopper& bell = hoppers.front();
        // Asked before the hoppers move, because the first move raises the tick. Asking the bell
        // alone gives one sound for each hop.
        if (bell.isRising && bell.tick == 0) SoundSystem::PlaySound("red_platform");
        bool allAreDown = true;
        for (Hopper& hopper : hoppers) allAreDown &= hopper.hop(height);
        return allAreDown;
    });
    // The pause lasts until more than its frames have gone by since the landing.
    wait(truncToInt(LongestPause * magnitude) + 1);
}

// With a height of 24, y goes from 120 up to 96 and back. The rise never gives true, and one that
// has landed stays at 120 and keeps giving true until the others are down.
bool ThreePotsCutscene::Hopper::hop(double height) {
    if (!isRising) {
        tick = std::min(tick + FrameSeconds, time);
        y = Easings::easeInSine(tick, RestingY - height, height, time);
        return tick == time;
    }
    y = Easings::easeOutSine(tick, RestingY, -height, time);
    tick += FrameSeconds;
    if (tick >= time) {
        tick = 0;
        isRising = false;
    }
    return false;
}

void ThreePotsCutscene::shuffle() {
    // Empty before the first draw, so the loop runs at least once and any layout may come;
    // afterwards the same layout is never drawn twice running.
    const std::optional<int> before = last_index;
    while (last_index == before) last_index = playInt(std::size(Layouts));
    for (std::size_t i = 0; i < hoppers.size(); ++i) {
        // Layout {1, 0, 2} puts the bell in the middle pot and the coins in the left and right
        // ones.
        hoppers[i].pot = Layouts[*last_index][i];
        hoppers[i].y = RestingY;
    }
}

ThreePotsCutscene::Prizes ThreePotsCutscene::placePrizes() const {
    Prizes prizes;
    for (const Hopper& hopper : hoppers) {
        const bool isBell = &hopper == &hoppers.front();
        // Stored by pot, not by hopper, to keep the order from left to right. Each layout names
        // all three pots once, so no place stays empty.
        prizes[hopper.pot] =
            &placePrize(isBell, PotCentres[hopper.pot] - Item::Size / 2, isBell ? BellItemY : CoinItemY);
    }
    return prizes;
}

void ThreePotsCutscene::updateScreenPosition(const ScreenCamera& camera) {
    for (const Hopper& hopper : hoppers) hopper.picture->setPosition(camera.toScreen(PotCentres[hopper.pot], hopper.y));
}
