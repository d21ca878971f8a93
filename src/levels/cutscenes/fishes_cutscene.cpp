/*
 * Runs the counting game from a queue built in the constructor. Once the camera has panned, eight
 * schools are made and their fish added up in FISH_AMOUNT. While the parade lasts, swim moves the
 * leaders in world coordinates, and updateScreenPosition places the fish behind them on the
 * screen. The end of the parade is read from those screen positions, so the parade depends on both
 * running. The answers are placed last, from the finished count.
 */
#include "levels/cutscenes/fishes_cutscene.hpp"

#include <array>
#include <cmath>
#include <string>

#include "game_utils/random.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/decorations/number_signal_decoration.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/enemies/fish_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int PanFrames = 61;

constexpr int SchoolsPerSide = 4;
// A school has 2 + playInt(3) fish. The same function picks an index into SchoolDepths, so its
// result stays below its argument and the sizes are 2 to 4.
constexpr int SmallestSchool = 2;
constexpr int SchoolSizes = 3;
constexpr int FramesBetweenSchools = 180;
constexpr std::array SchoolDepths{296.0, 320.0, 344.0};
constexpr int FirstStrokePictures = 4;

constexpr double SwimSpeed = 2;
constexpr double FishSpacing = 24;
constexpr double BobStep = 0.1;
constexpr double BobLag = 2;
constexpr double BobHeight = 4;
/// How far outside the view the fish start, and how far the last ones swim on.
constexpr double EntryMargin = 16;
constexpr double ExitMargin = 112;

constexpr double SignX = 880;
constexpr double PrizeX = 1312;
constexpr std::array LaneYs{272.0, 336.0, 400.0};
constexpr int Lanes = LaneYs.size();
constexpr double LargestError = 6;

/// The true count and two wrong ones, all different.
std::array<int, Lanes> drawAnswers(int count) {
    // Truncation goes towards zero, so an error between -1 and 1 gives the true count again. The
    // loop below then draws anew. The smallest parade has 8 * 2 = 16 fish, so no guess falls below
    // 10.
    const auto guess = [count] { return count + truncToInt(playBetween(-LargestError, LargestError)); };
    while (true) {
        const std::array answers{count, guess(), guess()};
        if (answers[1] != count && answers[2] != count && answers[1] != answers[2]) return answers;
    }
}

}  // namespace

FishesCutscene::FishesCutscene(Level& level) : SequenceCutscene(level) {
    cueCamera(level, CameraCue::Center);

    wait(PanFrames);
    then([this] { buildSchools(); });
    wait(1);
    // Moves the schools and then tests for the end, so the swimming stops together with this step.
    until([this] {
        swim();
        return hasParadePassed();
    });
    wait(1);
    then([this] { placeAnswers(); });
    wait(1);
    then([&level] { cueCamera(level, CameraCue::Uncenter); });
}

void FishesCutscene::buildSchools() {
    Utils.world->addChild(parade);
    // The schools from the left must be built first: hasParadePassed finds the last of each side
    // by its index.
    for (const int heading : {1, -1}) {
        for (int turn = 0; turn < SchoolsPerSide; ++turn) schools.push_back(buildSchool(heading, turn));
    }
}

FishesCutscene::School FishesCutscene::buildSchool(int heading, int turn) {
    const ScreenCamera& camera = *level.camera;
    const int size = SmallestSchool + playInt(SchoolSizes);
    School school{
        .heading = heading,
        .leader = {camera.xPos() + (heading > 0 ? -EntryMargin : camera.WIDTH + EntryMargin),
                   SchoolDepths[playInt(SchoolDepths.size())]},
        .delay = truncToInt((turn + playBetween(-0.5, 0.5)) * FramesBetweenSchools),
        .phase = randomAngle(),
    };
    for (int i = 0; i < size; ++i) {
        GameSprite& fish = parade.emplace<GameSprite>(SeaFishEnemySprite);
        // A varying first picture keeps the fish from beating their tails in step.
        fish.gfxHandleClip().playFrom(1 + randomInt(FirstStrokePictures));
        fish.gfxHandle().scaleX = -heading;
        school.fishes.push_back(&fish);
    }
    FISH_AMOUNT += size;
    return school;
}

void FishesCutscene::swim() {
    for (School& school : schools) {
        // The delay goes on falling after the start, so it passes -1 once and the sound cannot
        // repeat for a school.
        if (--school.delay == -1) SoundSystem::PlaySound("bubbles");
        if (school.delay <= 0) school.leader.x += school.heading * SwimSpeed;
    }
}

bool FishesCutscene::hasParadePassed() const {
    // Needs the schools to exist, which is why the queue builds them before this is asked.
    const GameSprite& lastFromLeft = *schools[SchoolsPerSide - 1].fishes.back();
    const GameSprite& lastFromRight = *schools.back().fishes.back();
    // The sprites hold screen coordinates, so the view's own width and 0 are the edges to compare
    // with.
    return lastFromLeft.x > level.camera->WIDTH + ExitMargin && lastFromRight.x < -ExitMargin;
}

void FishesCutscene::placeAnswers() {
    std::array answers = drawAnswers(FISH_AMOUNT);
    const int trueLane = playInt(Lanes);
    // The true count comes first from drawAnswers. For lane 2, {20, 17, 23} becomes {23, 17, 20};
    // for lane 0 nothing changes.
    std::swap(answers[0], answers[trueLane]);

    for (int lane = 0; lane < Lanes; ++lane) {
        level.decorationsManager->decorations.emplace<NumberSignalDecoration>(level, Point{SignX, LaneYs[lane]},
                                                                              std::to_string(answers[lane]));
        if (lane == trueLane) {
            level.itemsManager->items.emplace<BellItem>(level, PrizeX, LaneYs[lane], 0);
        } else {
            level.itemsManager->items.emplace<CoinItem>(level, PrizeX, LaneYs[lane]);
        }
    }
}

void FishesCutscene::updateScreenPosition(const ScreenCamera& camera) {
    for (School& school : schools) {
        school.phase += BobStep;
        for (int place = 0; GameSprite * fish : school.fishes) {
            // Fish line up behind the leader, against the heading: with the leader at 100, the
            // third fish is at 52 when swimming right and at 148 when swimming left.
            const double x = school.leader.x - school.heading * FishSpacing * place;
            const double y = school.leader.y + std::sin(school.phase + BobLag * place) * BobHeight;
            fish->setPosition(std::ceil(x - camera.xPos()), std::ceil(y - camera.yPos()));
            ++place;
        }
    }
}
