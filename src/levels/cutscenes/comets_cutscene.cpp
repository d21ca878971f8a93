#include "levels/cutscenes/comets_cutscene.hpp"

#include <utility>

#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"

namespace {

constexpr int StillFrames = 30;
/// The quake grows in three steps: a rumble too faint to shake the view, then a tremor, then the real thing.
constexpr struct {
    double power;
    int frames;
} QuakeSteps[] = {{1, 30}, {2, 60}, {6, 30}};

}  // namespace

CometsCutscene::CometsCutscene(Level& level, std::function<void()> onHeld) : MinigameCutscene(level) {
    cueCamera(level, CameraCue::Center);
    walkHeroTo(FieldCentre);
    // The frame in which the cat stops counts as none of the still ones.
    wait(StillFrames + 1);
    bool rumbles = true;
    for (const auto& step : QuakeSteps) {
        quake(step.power, step.frames, std::exchange(rumbles, false));
    }
    then([this, onHeld = std::move(onHeld)] {
        lockView(this->level, FieldCentre - FieldWidth / 2, FieldCentre + FieldWidth / 2);
        onHeld();
    });
}

void CometsCutscene::quake(double power, int frames, bool rumbles) {
    // The shake is renewed in every frame of the step, and dies out on its own after the last. The step is over in
    // the frame after that, which already belongs to the next. The rumble is asked for throughout, and sounds once.
    until([this, power, frames, rumbles, frame = 0]() mutable {
        if (frame++ == frames) return true;
        if (rumbles) SoundSystem::PlaySound("map_rumble");
        level.camera->shake(power, true);
        return false;
    });
}
