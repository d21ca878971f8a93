#pragma once

#include <memory>

#include "display/button.hpp"
#include "display/tween.hpp"
#include "game_utils/state_machine.hpp"
#include "states/state.hpp"
#include "states/title/service_corner.hpp"
#include "states/title/title_pieces.hpp"

class Panel;

/// The title screen. A tap starts the game; left alone, it goes back to the story.
class SplashState : public Screen {
public:
    enum Choice { Play, Idle };
    enum class Entrance {
        /// After the whole story: the logo falls in and bounces.
        Drop,
        /// After a skipped story: all is in place, and fades in from white.
        Shortcut,
        /// From the map.
        AtOnce,
    };

    explicit SplashState(Entrance entrance);
    ~SplashState() override;

    void enterState(Game& game) override;
    void updateState(Game& game) override;

    /// The settings or the exit question, while one is open.
    Panel* openedPanel() const { return panel.get(); }

private:
    enum class DropStep { Falling, Resting, Rising, Risen, Done };

    void layOut();
    void buildStateMachine();
    void setFinalPositions();
    void setButtonsTouchable(bool value);

    void introState();
    void introShortcutState();
    void normalState();
    void playState();
    void openPanel(std::unique_ptr<Panel> opened);

    void updateIntro();
    void bringInTrimmings();
    void updateShortcut();
    void updateNormal();
    void updatePanel();
    void updatePlay();

    void onClick(const Touch& touch);
    void onBack();
    void onChangeContext();

    const Entrance entrance;
    StateMachine stateMachine;

    Container container;
    MenuBackground menuBackground;
    Container sideElements;
    GameTitlePanel gameTitle;
    TapToPlayPanel playPanel;
    Button settingsButton;
    ServiceCorner serviceCorner;
    Image whiteFadeImage;
    std::unique_ptr<Panel> panel;
    Tweens tweens;
    double titleRestY = 0;
    double sidesRestY = 0;

    DropStep dropStep = DropStep::Falling;
    /// Since the state, or the step of the drop, began.
    int frames = 0;
    int tapGuard = 0;
    int framesToShimmer = 0;
    bool shimmerBackward = false;
    int framesToMusic = 0;
    bool isMusicDue = true;

    Listener<Touch> touchListener;
    Listener<> backListener;
    Listener<> contextListener;
};
