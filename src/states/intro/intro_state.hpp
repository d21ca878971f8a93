#pragma once

#include <cstddef>

#include "states/intro/intro_scene.hpp"
#include "states/state.hpp"

/// Tells the story without words, in eleven scenes that each cover those before. A tap or the back key skips it.
class IntroState : public Screen {
public:
    enum Choice { PlayedOut, Skipped };

    IntroState();

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

private:
    void beginScene();
    void blendScene();
    void leave(Choice how);
    void skip();

    Container container;
    Image darkPanel;
    Image whitePanel;
    IntroScenes scenes;
    std::size_t current = 0;
    int sceneFrames = 0;
    int totalFrames = 0;
    /// Nothing can skip the story any more.
    bool ALREADY_OUT = false;
    Listener<Touch> touchListener;
    Listener<> backListener;
};
