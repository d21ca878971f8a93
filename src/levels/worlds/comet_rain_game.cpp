#include "levels/worlds/comet_rain_game.hpp"

#include <algorithm>
#include <memory>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/hero.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/cutscenes/comets_cutscene.hpp"
#include "levels/level.hpp"

namespace {

constexpr double ShowStartsAfter = 256;
/// Frames of calm between the end of the show and the first comet.
constexpr int LeadInFrames = 62;
/// The frames between two comets, by how many have fallen already.
constexpr struct {
    int before;
    int frames;
} Paces[] = {{11, 62}, {21, 32}, {CometRainGame::Comets, 17}};
constexpr double FirstLaneX = 288;
constexpr double LaneWidth = 32;
/// A comet starts this far above the view.
constexpr double DropHeight = 24;

int paceAfter(int fallen) {
    return std::ranges::find_if(Paces, [fallen](const auto& pace) { return fallen < pace.before; })->frames;
}

}  // namespace

double CometRainGame::laneX(int lane) {
    return FirstLaneX + LaneWidth * lane + (lane < Lanes / 2 + 1 ? 2 : -2);
}

void CometRainGame::update() {
    if (stage == Stage::Waiting && level.hero().xPos > ShowStartsAfter) {
        stage = Stage::Show;
        level.startCutscene(std::make_unique<CometsCutscene>(level, [this] { stage = Stage::LeadIn; }));
    }
    // The rain starts with the first frame of play after the show.
    if (stage == Stage::Show || stage == Stage::Waiting || stage == Stage::Over || !level.isPlaying()) return;
    for (int& rest : laneRests) --rest;
    switch (stage) {
    case Stage::LeadIn:
        if (++frame < LeadInFrames) break;
        frame = 0;
        stage = Stage::Rain;
        break;
    case Stage::Rain: rain(); break;
    case Stage::LastComets:
        if (isCometFalling()) break;
        stage = Stage::Over;
        unlockView(level);
        cueCamera(level, CameraCue::Uncenter);
        break;
    default: break;
    }
}

void CometRainGame::rain() {
    if (++frame < paceAfter(launched)) return;
    frame = 0;
    launch();
    if (++launched == Comets) stage = Stage::LastComets;
}

void CometRainGame::launch() {
    // Any of the lanes that have rested, alike: the gaps between comets are long enough that two always have.
    std::array<int, Lanes> rested{};
    int count = 0;
    for (int lane = 0; lane < Lanes; ++lane) {
        if (laneRests[lane] <= 0) rested[count++] = lane;
    }
    if (count == 0) return;
    // The lane decides the play, so it draws from the play's own luck, which the frames' effects leave alone.
    const int lane = rested[std::min(count - 1, static_cast<int>(playLuck() * count))];
    level.bulletsManager->createComet({laneX(lane), level.camera->yPos() - DropHeight});
    laneRests[lane] = LaneRest;
}

bool CometRainGame::isCometFalling() const {
    return std::ranges::any_of(level.bulletsManager->slots(), [](const Bullet& bullet) {
        return !bullet.isFree() && (bullet.kind() == BulletKind::BigComet || bullet.kind() == BulletKind::SmallComet);
    });
}
