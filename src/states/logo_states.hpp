#pragma once

#include "display/image.hpp"
#include "sprites/game_sprite.hpp"
#include "states/state.hpp"

/// A screen that stands for three seconds and heeds no input.
class LogoScreen : public Screen {
public:
    void updateState(Game& game) final;

protected:
    /// Updates count from 1.
    virtual void animate(int update) = 0;

private:
    int updates = 0;
};

/// The publisher's logo: a short animation on black.
class KorvelLogoState : public LogoScreen {
public:
    KorvelLogoState();

    void enterState(Game& game) override;

private:
    void animate(int update) override;

    GameSprite korvelLogoSprite;
};

/// The studio's logo, which rises out of its own shadow.
class LogoState : public LogoScreen {
public:
    LogoState();

    void enterState(Game& game) override;

private:
    void animate(int update) override;

    Container container;
    Quad backdrop;
    Image logoShadow;
    Image logoImage;
};
