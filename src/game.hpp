#pragma once

#include <memory>
#include <optional>
#include <span>

#include "display/container.hpp"
#include "interfaces/save_notice.hpp"
#include "platform/application.hpp"
#include "states/transitions.hpp"

/// The root of all that is shown: it runs one screen, and leads from each to the next through a fade.
/// It needs the `Services` to be running.
class Game : public Application {
public:
    explicit Game(std::unique_ptr<Screen> first = firstScreen(),
                  std::span<const Transition> flow = screenTransitions());
    ~Game() override;

    void update() override;
    void deactivate() override;
    void activate() override;

    /// The current screen, if it is of that kind.
    template <class Kind>
    Kind* screen() const {
        return dynamic_cast<Kind*>(currentState.get());
    }
    /// Null while no fade is running.
    IState* fade() const { return currentFadeState.get(); }

    /// Whether the fade is covering the old screen, rather than uncovering the new one.
    bool fadingOut() const { return covering; }
    /// Raised by the fade once the screen is hidden. The screens are exchanged in the next frame.
    bool FADE_OUT_FLAG = false;
    /// Called by the fade once it has uncovered the screen. It is exited at once, and destroyed after its update.
    void removeFader();

private:
    void updateScreen();
    void setFadeOut();
    void setFadeIn();
    void changeState(std::unique_ptr<Screen> (*makeScreen)());
    void updateSaveNotice();

    std::span<const Transition> flow;
    Container root;
    /// As `Utils.rootMovie` was before.
    Container* formerRoot;
    std::unique_ptr<Screen> currentState;
    std::unique_ptr<IState> currentFadeState;
    std::unique_ptr<IState> finishedFade;
    /// The way that is being taken, while the fade covers.
    const Transition* transition = nullptr;
    bool covering = true;
    std::optional<SaveNotice> saveNotice;
};
