/*
 * Runs the title screen as a state machine: an intro or its shortcut leads to the normal title,
 * from which the player opens a panel, starts the game, or is timed out. Entering a state calls
 * its function, which sets the scene, and updateState then calls that state's update until it
 * performs an action. Taps, buttons and the back key act through the same machine. The frame
 * counter is shared by the states, so each one that measures time relies on its being set back to
 * 0.
 */
#include "states/title/splash_state.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "display/stage.hpp"
#include "game_utils/analytics_manager.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "states/title/exit_panel.hpp"
#include "states/title/settings_panel.hpp"
#include "utils.hpp"

namespace {

constexpr State Intro{"IS_INTRO_STATE"};
constexpr State IntroShortcut{"IS_INTRO_SHORTCUT_STATE"};
constexpr State Normal{"IS_NORMAL_STATE"};
constexpr State InSettings{"IS_SETTINGS_STATE"};
constexpr State AskingToExit{"IS_EXIT_PANEL_STATE"};
constexpr State Playing{"IS_PLAY_STATE"};
constexpr State Quit{"IS_QUIT_STATE"};

constexpr Action End{"END_ACTION"};
constexpr Action Tap{"TOUCH_ACTION"};
constexpr Action OpenSettings{"SETTINGS_ACTION"};
constexpr Action Back{"BACK_BUTTON_ACTION"};
constexpr Action Leave{"QUIT_ACTION"};

constexpr double FadeStep = 0.2;
/// The frames of the drop on which the logo hits the middle of the screen.
constexpr int Bounces[]{60, 105, 125};
constexpr int RestFrames = 60;
/// The story's tune has this long to finish while the logo falls.
constexpr int DropMusicDelay = 190;
constexpr int ShortcutMusicDelay = 30;
constexpr int ShortcutFadesFrom = 12;
/// The tap that left the map must not start the game again.
constexpr int TapGuardFrames = 10;
constexpr int IdleFrames = 900;
constexpr int PlayFrames = 60;
constexpr double HopHeight = 16;
/// A tap that just misses the options button does not start the game.
constexpr Point OptionsCorner{80, 32};

int randomShimmerPause() {
    return 60 * (1 + randomInt(3));
}

}  // namespace

// The guard against a stray tap is needed only when the title is live at once; the other two
// entrances start in states where a tap doesn't begin the game.
SplashState::SplashState(Entrance entrance)
    : entrance(entrance),
      settingsButton("optionsButton1"_hud, "optionsButton2"_hud),
      serviceCorner([this] { return stateMachine.isIn(Normal); }),
      whiteFadeImage("whiteQuad"_hud),
      tweens(Utils.rootStage->clock),
      tapGuard(entrance == Entrance::AtOnce ? TapGuardFrames : 0) {
    settingsButton.name = "settings";
    settingsButton.onTriggered = [this] { stateMachine.performAction(OpenSettings); };
    layOut();
    // The buttons stay dead until normalState, which turns them on at the end of each way in.
    setButtonsTouchable(false);
    buildStateMachine();
}

SplashState::~SplashState() = default;

void SplashState::layOut() {
    sideElements.emplace<Image>("menu_side_element"_hud);
    sideElements.emplace<Image>("menu_side_element"_hud, Point(Utils.WIDTH, 0)).scaleX = -1;
    sideElements.y = Utils.HEIGHT;
    // The side elements start just below the screen, and this is where they stand when fully
    // risen.
    sidesRestY = Utils.HEIGHT - sideElements.height();

    // Centres the title and play panel as one block. With a height of 240, a title of 60 and a
    // panel of 20, the block is 102 + 30 + 10 = 142, the margin 49, and the title's middle rests
    // at 79.
    const double block = 0.425 * Utils.HEIGHT + gameTitle.height() / 2 + playPanel.height() / 2;
    const double y_margin = std::trunc((Utils.HEIGHT - block) / 2);
    titleRestY = std::trunc(y_margin + gameTitle.height() / 2);
    gameTitle.setPosition(Utils.WIDTH / 2, -(gameTitle.height() + 16));
    playPanel.setPosition(Utils.WIDTH / 2, Utils.HEIGHT - (y_margin + 8));

    settingsButton.setPosition(Utils.WIDTH - settingsButton.width(), -settingsButton.height());
    serviceCorner.setAlpha(0);
    whiteFadeImage.setSize(Utils.WIDTH, Utils.HEIGHT);
    whiteFadeImage.visible = false;

    container.setScale(Utils.GFX_SCALE);
    // The white quad goes in last so that it covers everything else while it fades.
    for (Node* node : std::initializer_list<Node*>{&menuBackground, &sideElements, &gameTitle, &playPanel,
                                                   &settingsButton, &serviceCorner, &whiteFadeImage})
        container.addChild(*node);
}

void SplashState::buildStateMachine() {
    // Each rule reads as state, action, next state. The same tap skips the intro in one state and
    // starts the game in another.
    stateMachine.setRules({
        {Intro, End, Normal},
        {Intro, Tap, IntroShortcut},
        {IntroShortcut, End, Normal},
        {Normal, OpenSettings, InSettings},
        {InSettings, End, Normal},
        {Normal, Back, AskingToExit},
        {AskingToExit, End, Normal},
        {Normal, Tap, Playing},
        {Playing, Leave, Quit},
        {Normal, Leave, Quit},
    });
    stateMachine.setFunctionToState(Intro, [this] { introState(); });
    stateMachine.setFunctionToState(IntroShortcut, [this] { introShortcutState(); });
    stateMachine.setFunctionToState(Normal, [this] { normalState(); });
    // A new panel is made on each visit, so no answer or closing flag is left over from the last
    // one.
    stateMachine.setFunctionToState(InSettings, [this] { openPanel(std::make_unique<SettingsPanel>()); });
    stateMachine.setFunctionToState(AskingToExit, [this] { openPanel(std::make_unique<ExitPanel>()); });
    stateMachine.setFunctionToState(Playing, [this] { playState(); });
    stateMachine.setFunctionToState(Quit, [this] { GET_OUT_FLAG = true; });
}

void SplashState::enterState(Game& /*game*/) {
    Stage& stage = *Utils.rootStage;
    Utils.rootMovie->addChild(container);
    touchListener.connect(stage.touched, [this](const Touch& touch) { onClick(touch); });
    backListener.connect(stage.backPressed, [this] { onBack(); });
    contextListener.connect(stage.contextRestored, [this] { onChangeContext(); });
    AnalyticsManager::TrackScreenView("screen_splash");
    // Comes last because the state's function runs on the finished scene, with its container and
    // listeners in place.
    stateMachine.setState(entrance == Entrance::Drop ? Intro : entrance == Entrance::Shortcut ? IntroShortcut : Normal);
}

void SplashState::updateState(Game& /*game*/) {
    // The second test counts down only while the music is due. A delay of 30 lets 30 updates pass
    // and plays on the next; a delay of 0 plays on the first.
    if (isMusicDue && framesToMusic-- == 0) {
        SoundSystem::PlayMusic("splash");
        isMusicDue = false;
    }
    menuBackground.update();
    gameTitle.update();
    if (!stateMachine.isIn(Intro)) playPanel.update();

    ++frames;
    if (stateMachine.isIn(Intro))
        updateIntro();
    else if (stateMachine.isIn(IntroShortcut))
        updateShortcut();
    else if (stateMachine.isIn(Normal))
        updateNormal();
    else if (stateMachine.isIn(Playing))
        updatePlay();
    else if (panel)
        updatePanel();
}

// The one place for the layout the intro ends in, so that a skipped intro and a finished one look
// the same.
void SplashState::setFinalPositions() {
    playPanel.setAlpha(1);
    serviceCorner.setAlpha(1);
    gameTitle.y = titleRestY;
    sideElements.y = sidesRestY;
    settingsButton.y = 0;
}

void SplashState::setButtonsTouchable(bool value) {
    settingsButton.touchable = serviceCorner.touchable = value;
}

void SplashState::introState() {
    framesToMusic = DropMusicDelay;
    playPanel.setAlpha(0);
    // The title falls to the middle of the screen, and the end of the tween, not a frame count,
    // starts the rest.
    tweens.add({.seconds = 2, .delay = 0.5, .easing = Easings::easeOutBounce, .rounded = true})
        .moveY(gameTitle, Utils.HEIGHT / 2)
        .then([this] {
            dropStep = DropStep::Resting;
            frames = 0;
        });
}

// The drop goes through falling, resting, rising, risen and done. The tweens move it on from
// falling and rising, the frame counter from resting, and bringInTrimmings from risen.
void SplashState::updateIntro() {
    switch (dropStep) {
        case DropStep::Falling:
            if (std::ranges::count(Bounces, frames) > 0) SoundSystem::PlaySound("ground_impact");
            break;
        case DropStep::Resting:
            if (frames <= RestFrames) break;
            dropStep = DropStep::Rising;
            frames = 0;
            tweens.add({.seconds = 1, .easing = Easings::easeOutCubic, .rounded = true})
                .moveY(gameTitle, titleRestY)
                .then([this] {
                    dropStep = DropStep::Risen;
                    frames = 0;
                });
            break;
        case DropStep::Rising:
        // The trimmings start to come in while the title is still rising and go on after it has
        // arrived if they need longer.
        case DropStep::Risen: bringInTrimmings(); break;
        case DropStep::Done:
            gameTitle.blink();
            stateMachine.performAction(End);
            break;
    }
}

void SplashState::bringInTrimmings() {
    // The limits stop both movements at their resting places, whatever the length of the step.
    sideElements.y = std::max(sideElements.y - 2, sidesRestY);
    settingsButton.y = std::min(settingsButton.y + 1, 0.0);
    if (frames % 4 != 0) return;
    playPanel.setAlpha(playPanel.alpha() + FadeStep);
    serviceCorner.setAlpha(playPanel.alpha());
    // Waits for the title as well as the fade. The steps go on after the panel is opaque, so this
    // test needs its alpha to stay at exactly 1.
    if (dropStep == DropStep::Risen && playPanel.alpha() == 1) dropStep = DropStep::Done;
}

void SplashState::introShortcutState() {
    frames = 0;
    framesToMusic = ShortcutMusicDelay;
    whiteFadeImage.visible = true;
    // Must come before the final positions are set, or a running drop would go on moving the title
    // and its ending would reset the frame counter.
    tweens.clear();
    setFinalPositions();
}

void SplashState::updateShortcut() {
    // The white holds until frame 12 and then thins at 12, 15, 18 and so on. It hides the jump to
    // the final positions.
    if (frames < ShortcutFadesFrom || frames % 3 != 0) return;
    whiteFadeImage.setAlpha(whiteFadeImage.alpha() - FadeStep);
    if (whiteFadeImage.alpha() > 0) return;
    whiteFadeImage.visible = false;
    stateMachine.performAction(End);
}

// Also the way back from a panel: it destroys the panel and starts the idle time afresh. Setting
// the music delay to 0 makes music that is still due begin on the next update.
void SplashState::normalState() {
    panel.reset();
    frames = framesToMusic = 0;
    framesToShimmer = randomShimmerPause();
    setButtonsTouchable(true);
    setFinalPositions();
}

void SplashState::updateNormal() {
    if (tapGuard > 0) --tapGuard;
    if (framesToShimmer-- <= 0) {
        framesToShimmer = randomShimmerPause();
        // The exchange hands over the current direction and stores the opposite, so the shimmers
        // alternate.
        gameTitle.blink(std::exchange(shimmerBackward, !shimmerBackward));
    }
    // At 60 updates a second this is 15 seconds; closing a panel starts them again.
    if (frames < IdleFrames) return;
    choice = Idle;
    stateMachine.performAction(Leave);
}

void SplashState::openPanel(std::unique_ptr<Panel> opened) {
    SoundSystem::PlaySound("select");
    panel = std::move(opened);
    panel->popUp();
}

void SplashState::updatePanel() {
    panel->update();
    if (!panel->GET_OUT_FLAG) return;
    if (panel->result.QUIT_FLAG) Utils.platform->device.exit();
    // Stays last, as entering Normal destroys the panel used above.
    stateMachine.performAction(End);
}

void SplashState::playState() {
    frames = 0;
    gameTitle.filter = ColorFilter{.brightness = 1};
    // The title jumps up at once and the tween bounces it back to its place.
    gameTitle.y -= HopHeight;
    tweens.add({.seconds = 0.5, .easing = Easings::easeOutBounce, .rounded = true}).moveY(gameTitle, titleRestY);
    setButtonsTouchable(false);
    playPanel.blink();
}

void SplashState::updatePlay() {
    // The flash loses a step on every third frame, and the filter is removed when none is left,
    // which also ends this branch.
    if (gameTitle.filter && frames % 3 == 0) {
        gameTitle.filter->brightness -= FadeStep;
        if (gameTitle.filter->brightness <= 0) gameTitle.filter.reset();
    }
    if (frames < PlayFrames) return;
    choice = Play;
    stateMachine.performAction(Leave);
}

void SplashState::onClick(const Touch& touch) {
    // Only the end of a touch counts, and one on a button is left to that button.
    if (tapGuard > 0 || touch.isOnButton || touch.phase != TouchPhase::Ended) return;
    if (stateMachine.isIn(Normal)) {
        const Rect corner{Utils.WIDTH - OptionsCorner.x, 0, OptionsCorner.x, OptionsCorner.y};
        // The corner is in the container's units, so the touch is scaled back first. With a width
        // of 400 it spans 320 to 400 across and 0 to 32 down.
        if (corner.contains(touch.position * Utils.GFX_INV_SCALE)) return;
        SoundSystem::PlaySound("confirmLong");
    }
    if (stateMachine.isIn(Intro)) SoundSystem::PlaySound("confirmShort");
    stateMachine.performAction(Tap);
    Utils.platform->device.keepAwake(false);
}

void SplashState::onBack() {
    // An open panel gets the key first and decides for itself how to close; otherwise only the
    // normal title has a rule for it.
    if (panel)
        panel->backButtonAndroid();
    else
        stateMachine.performAction(Back);
}

void SplashState::onChangeContext() {
    // Drops an open panel without its closing animation or its answer; without a panel the current
    // state goes on.
    if (panel) stateMachine.setState(Normal);
}
