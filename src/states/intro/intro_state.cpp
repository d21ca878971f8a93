/*
 * Plays the scenes in order against a storyboard that gives each its length and way of opening.
 * beginScene lays a scene over the earlier ones and starts it; updateState then counts frames,
 * blends and updates it until its time is up. Playing to the end and skipping both finish through
 * leave, which raises the exit flag and records how the story ended.
 */
#include "states/intro/intro_state.hpp"

#include <utility>

#include "display/stage.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

enum class Opening { Cut, Dissolve, Flash };

struct Shot {
    int frames = 120;
    Opening opening = Opening::Cut;
    /// Ends with darkness round the canvas, where the screen is the larger.
    bool darkensBands = false;
    // Not for the first shot, as the scene before is found at current - 1.
    bool keepsLastSceneMoving = false;
};

// Indexed like the scenes, five in flight and then six of the cast, so adding or moving a scene
// means changing both.
constexpr Shot Storyboard[]{
    {},
    {.frames = 124, .opening = Opening::Dissolve, .darkensBands = true},
    {.frames = 200, .opening = Opening::Dissolve},
    {.frames = 180, .opening = Opening::Dissolve},
    {.opening = Opening::Flash},
    {.keepsLastSceneMoving = true},
    {},
    {},
    {},
    {},
    {},
};

constexpr Color SkyBlue = 0x97D5ED;
constexpr int BlendSteps = 4;
constexpr double BlendStep = 1.0 / BlendSteps;
constexpr int FlashFadesFrom = 12;
/// A tap that was meant for the screen before must not skip the story.
constexpr int TapGuardFrames = 60;
/// From this frame of the last scene on, Pip gets his wink.
constexpr int FinaleFrom = 60;

}  // namespace

IntroState::IntroState()
    : darkPanel("intro_black_color_1"_intro), whitePanel("intro_white_color_1"_intro), scenes(flightScenes()) {
    for (auto& scene : castScenes()) scenes.push_back(std::move(scene));
    container.setScale(Utils.GFX_SCALE);
    // The veils are added before the scenes, so the dark one lies beneath them and shows only
    // where a scene does not cover the screen.
    for (Image* veil : {&darkPanel, &whitePanel}) {
        veil->setSize(Utils.WIDTH, Utils.HEIGHT);
        veil->setAlpha(0);
        container.addChild(*veil);
    }
}

void IntroState::enterState(Game& /*game*/) {
    Stage& stage = *Utils.rootStage;
    stage.clearColor = SkyBlue;
    Utils.rootMovie->addChild(container);
    SoundSystem::PlayMusic("intro");
    Utils.platform->device.keepAwake(true);
    touchListener.connect(stage.touched, [this](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && totalFrames >= TapGuardFrames) skip();
    });
    backListener.connect(stage.backPressed, [this] { skip(); });
    beginScene();
}

void IntroState::updateState(Game& /*game*/) {
    // After the last scene current is past the end, and further frames must not index the tables.
    if (current == scenes.size()) return;
    ++sceneFrames;
    ++totalFrames;
    blendScene();
    if (Storyboard[current].keepsLastSceneMoving) scenes[current - 1]->update();
    scenes[current]->update();

    // The exit flag is not raised yet: the last scene plays on to its full length, but skip now
    // does nothing.
    if (current + 1 == scenes.size() && sceneFrames >= FinaleFrom) ALREADY_OUT = true;
    if (sceneFrames < Storyboard[current].frames) return;
    if (++current < scenes.size())
        beginScene();
    else
        leave(PlayedOut);
}

void IntroState::exitState(Game& /*game*/) {
    TextureManager::UnloadIntroTexture();
}

void IntroState::beginScene() {
    IntroScene& scene = *scenes[current];
    const Opening opening = Storyboard[current].opening;
    sceneFrames = 0;
    darkPanel.setAlpha(0);
    container.addChild(scene);
    if (opening == Opening::Dissolve) scene.setAlpha(0);
    if (opening == Opening::Flash) {
        whitePanel.setAlpha(1);
        // The new scene has just been laid on top, so the white must be raised above it to be
        // seen.
        whitePanel.bringToFront();
    }
    scene.startScene();
}

void IntroState::blendScene() {
    const Shot& shot = Storyboard[current];
    // For a shot of 124 frames this runs on frames 121 to 124, taking the dark from 0 to 1 in
    // quarters.
    if (shot.darkensBands && sceneFrames > shot.frames - BlendSteps) darkPanel.setAlpha(darkPanel.alpha() + BlendStep);
    if (sceneFrames % 2 != 0) return;
    // A dissolving scene starts at 0 and is opaque by frame 8, gaining a quarter on every second
    // frame.
    scenes[current]->setAlpha(scenes[current]->alpha() + BlendStep);
    // A flash holds full white until frame 12 and is gone by frame 18.
    if (sceneFrames >= FlashFadesFrom) whitePanel.setAlpha(whitePanel.alpha() - BlendStep);
}

void IntroState::leave(Choice how) {
    ALREADY_OUT = GET_OUT_FLAG = true;
    choice = how;
}

void IntroState::skip() {
    if (ALREADY_OUT) return;
    leave(Skipped);
    SoundSystem::PlaySound("confirmShort");
}
