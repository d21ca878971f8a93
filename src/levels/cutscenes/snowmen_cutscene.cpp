#include "levels/cutscenes/snowmen_cutscene.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/easings.hpp"
#include "game_utils/random.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/blocks/pot_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/decorations/decoration_sprites.hpp"
#include "utils.hpp"

namespace {

enum class FaceClip { Faces = 1 };

/// After the walk the pot stands still, shakes, and stands still again.
constexpr int ShakeFrom = 60;
constexpr int ShakeUntil = 120;
constexpr int SettledAt = 150;
/// The pot moves a pixel to one side or the other on every third frame of the shake.
constexpr int ShakeBeat = 3;
/// A rise or a fall.
constexpr double MoveSeconds = 0.25;
/// Frames that a face stays up, after the one in which its rise ends.
constexpr int FrameUp = 36;

}  // namespace

SnowmenCutscene::SnowmenCutscene(Level& level, std::function<void()> onMarked)
    : MinigameCutscene(level), face(SnowmanMinigameDecorationSprite, *Utils.backWorld) {
    cueCamera(level, CameraCue::Center);
    drawFaces();
    face.hold(FaceClip::Faces, progression.front());
    face.visible = false;
    pot = level.collisionsManager->collisions.last<PotCollision>();
    if (pot) potX = pot->xPos;
    updateScreenPosition(*level.camera);

    walkHeroPast(ShowCentre);
    shakePot();
    for (int place = 0; place < FacesShown; ++place) showFace(place);
    then([this] { markSnowmen(); });
    wait(1);
    then([this, onMarked = std::move(onMarked)] {
        face.visible = false;
        cueCamera(this->level, CameraCue::Uncenter);
        onMarked();
    });
}

SnowmenCutscene::~SnowmenCutscene() = default;

void SnowmenCutscene::drawFaces() {
    for (auto place = progression.begin(); place != progression.end(); ++place) {
        do {
            *place = randomInt(Faces) + 1;
        } while (std::find(progression.begin(), place, *place) != place);
    }
}

void SnowmenCutscene::shakePot() {
    // The walk's last frame counts as none of the shake.
    until([this, frame = -1, beat = 0]() mutable {
        ++frame;
        if (frame >= ShakeFrom && frame < ShakeUntil && ++beat == ShakeBeat) {
            beat = 0;
            SoundSystem::PlaySound("red_platform");
            if (pot) pot->xPos = pot->xPos == potX + 1 ? potX - 1 : potX + 1;
        }
        if (frame < SettledAt) return false;
        if (pot) pot->xPos = potX;
        return true;
    });
    wait(1);
}

void SnowmenCutscene::showFace(int place) {
    // Picking the face, the rise, the time up, the fall and moving on to the next face: 70 frames in all, of which
    // the first and the last are frames of their own.
    then([this, place] {
        face.hold(FaceClip::Faces, progression[place]);
        face.visible = true;
        faceTick = 0;
    });
    wait(1);
    until([this] {
        if (faceTick == 0) SoundSystem::PlaySound("red_platform");
        return moveFace(FaceRest.y, -FaceRise);
    });
    wait(FrameUp + 1);
    until([this] { return moveFace(FaceRest.y - FaceRise, FaceRise); });
    wait(1);
    then([this] { faceTick = 0; });
    wait(1);
}

bool SnowmenCutscene::moveFace(double from, double distance) {
    facePosition.y = Easings::easeOutSine(faceTick, from, distance, MoveSeconds);
    faceTick += FrameSeconds;
    if (faceTick < MoveSeconds) return false;
    faceTick = 0;
    return true;
}

void SnowmenCutscene::markSnowmen() const {
    // By the face it was built with: one already bowled over shows its remains instead.
    for (BlownDecoration* snowman : level.decorationsManager->blowables(DecorationType::SnowmanMinigame)) {
        snowman->isCorrect = std::ranges::find(progression, snowman->face) != progression.end();
    }
}

void SnowmenCutscene::updateScreenPosition(const ScreenCamera& camera) {
    face.setPosition(camera.toScreen(std::floor(facePosition.x), std::floor(facePosition.y)));
    face.updateScreenPosition();
}
