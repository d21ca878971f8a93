/*
 * Plays the show of the sinking coin stacks as a list of steps queued by the constructor. The
 * heights and the chosen stack are drawn first, since the balloon's picture depends on them; then
 * the cat walks up, the stacks sink, and the balloon fades in and out. At the end the real prizes
 * are placed and handed to the callback before the view is locked. The steps only change depths
 * and alpha, and updateScreenPosition() turns these into places on the screen.
 */
#include "levels/cutscenes/mud_cutscene.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/easings.hpp"
#include "display/container.hpp"
#include "display/image.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/items/item.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/npcs/marker_sprites.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

constexpr double StandingY = 208;
constexpr double SinkDepth = 320;
constexpr double CoinSpacing = 16;
constexpr Point CoinPivot{8, 8};
constexpr double ShortestSink = 1.5;
constexpr double SinkSpread = 2;

constexpr double BellItemY = 400;
constexpr double CoinItemY = 384;

constexpr int LookingFrames = 120;
constexpr int FadeStepFrames = 5;
constexpr int ReadingFrames = 60;
/// Where the balloon's point stands from the talker's top left.
constexpr Point BalloonOffset{8, -6};

}  // namespace

MudCutscene::MudCutscene(Level& level, std::function<void(const Prizes&)> onPrizesPlaced)
    : MinigameCutscene(level), balloon(CoinGameBalloonSprite, *Utils.world) {
    drawStacks();
    // Pictures count from 0 for one coin, so a chosen stack of 2 coins shows picture 1 and one of
    // 6 shows picture 5.
    balloon.hold(1, amounts[chosen_index] - 1);
    balloon.setAlpha(0);
    npc = level.npcsManager->findTalker(NPCType::RedIslander);
    cueCamera(level, CameraCue::Center);
    updateScreenPosition(*level.camera);

    walkHeroTo(ShowMiddle, true);
    // The sinking starts in the update after the look.
    wait(LookingFrames + 1);
    until([this] {
        bool allAreDown = true;
        // The &= calls sink() on each stack in every frame; a short-circuiting && would hold the
        // later stacks back until the earlier ones were down.
        for (Stack& stack : stacks) allAreDown &= stack.sink();
        return allAreDown;
    });
    then([] { SoundSystem::PlaySound("red_platform"); });
    // Only the islander tells the height; without one the prizes come all the same.
    fadeBalloon(4, 0.3);
    // The fade out counts its first beat from the sixtieth update of reading.
    wait(ReadingFrames - 1);
    fadeBalloon(2, -0.5);
    // The prizes come in an update of their own.
    wait(1);
    then([this, onPrizesPlaced] {
        onPrizesPlaced(placePrizes());
        lockView(this->level);
    });
}

MudCutscene::~MudCutscene() = default;

void MudCutscene::drawStacks() {
    for (int& amount : amounts) {
        // The height is already stored when this runs, so the search ends at the stack's own cell
        // unless an earlier one holds the same number. Cells not drawn yet are 0, below the lowest
        // stack, and cannot clash. Five heights for four stacks leave a free one each time.
        const auto isTaken = [&](int height) { return std::ranges::find(amounts, height) != &amount; };
        do {
            amount = LowestStack + randomInt(HighestStack - LowestStack + 1);
        } while (isTaken(amount));
    }
    chosen_index = randomInt(StackXs.size());
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        Stack& stack = stacks[i];
        for (int coin = 0; coin < amounts[i]; ++coin) {
            auto& picture = stack.coins.emplace_back(std::make_unique<Image>("coinSpriteStandAnim_a"_sprites));
            picture->setPivot(CoinPivot);
            Utils.world->addChild(*picture);
        }
        stack.y = StandingY;
        stack.delay = randomUnit() * SinkSpread + ShortestSink;
    }
}

bool MudCutscene::Stack::sink() {
    // The cap makes the last tick equal the delay exactly, which the comparison below relies on. A
    // stack that is down stays there and keeps giving true while the others sink.
    tick = std::min(tick + FrameSeconds, delay);
    y = Easings::linear(tick, StandingY, SinkDepth, delay);
    return tick == delay;
}

// Queues the steps of a fade; nothing changes yet. Four steps of 0.3 give 0.3, 0.6, 0.9 and,
// clamped, 1; two of -0.5 then give 0.5 and 0.
void MudCutscene::fadeBalloon(int steps, double change) {
    for (int step = 0; step < steps; ++step) {
        wait(FadeStepFrames);
        then([this, change] {
            balloon.setAlpha(std::clamp(balloon.alpha() + change, 0.0, 1.0));
            balloon.visible = npc && balloon.alpha() > 0;
        });
    }
}

MudCutscene::Prizes MudCutscene::placePrizes() const {
    Prizes prizes;
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const bool isBell = std::cmp_equal(i, chosen_index);
        prizes[i] = &placePrize(isBell, StackXs[i] - Item::Size / 2, isBell ? BellItemY : CoinItemY);
    }
    return prizes;
}

void MudCutscene::updateScreenPosition(const ScreenCamera& camera) {
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        for (std::size_t coin = 0; coin < stacks[i].coins.size(); ++coin) {
            // Coins pile upwards from the bottom one: with y at 208 the third coin is centred on
            // 176.
            stacks[i].coins[coin]->setPosition(camera.toScreen(StackXs[i], stacks[i].y - CoinSpacing * coin));
        }
    }
    if (npc) balloon.setPosition(camera.toScreen(npc->xPos + BalloonOffset.x, npc->yPos + BalloonOffset.y));
}
