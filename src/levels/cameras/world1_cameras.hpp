#pragma once

#include <algorithm>

#include "levels/cameras/area_camera.hpp"

// The cameras of the meadow and the woods. Their numbers are places in the layouts, in level pixels.

/// For a level that is one screen high: the view's bottom edge stays on one line.
struct FlatLevelCamera : AreaCamera {
    FlatLevelCamera(Level& level, double bottom) : AreaCamera(level) { fixY(bottom - HEIGHT); }
};

/// Starts on the ground, and climbs with the cat.
struct Level2Camera : AreaCamera {
    explicit Level2Camera(Level& level) : AreaCamera(level) {
        y = BOTTOM_MARGIN - HEIGHT;
        BOTTOM_MARGIN = 272;
        TOP_MARGIN = 112 - HALF_HEIGHT;
        tunnelY();
    }
};

/// Holds on a shaft while the cat climbs it. At the top the way leads on to the right, and a secret one to the left.
struct Level4Camera : AreaCamera {
    explicit Level4Camera(Level& level) : AreaCamera(level) {
        describeAcross();
        describeUp();
        xArea.enter(Approach);
        area.enter(Ground);
        BOTTOM_MARGIN = 416;
    }

private:
    enum Across { Approach = 1, Shaft, Treetop, BackToShaft, Secret };
    enum Up { Ground = 1, Climb, Top };

    void describeAcross() {
        xArea(Approach)
            .onEnter([&] {
                followX();
                LEFT_MARGIN = 16;
            })
            .to(Shaft, [&] { return x >= shaftX; });
        xArea(Shaft)
            .onEnter([&] { fixX(shaftX); })
            .to(Approach, [&] { return heroX() < x + WIDTH * 0.25; })
            .to(Treetop, [&] { return heroY() < 160 && isHeroStanding(); });
        xArea(Treetop)
            .onEnter([&] {
                followX();
                LEFT_MARGIN = x;
            })
            .to(BackToShaft, [&] { return heroY() >= 192; })
            .to(Secret, [&] { return heroX() <= 264; });
        xArea(BackToShaft).onEnter([&] { x > shaftX ? tweenX(shaftX, 1) : xArea.enter(Approach); }).to(Shaft, [&] {
            return hasTweenXEnded();
        });
        xArea(Secret).onEnter([&] { LEFT_MARGIN = 16; });
    }

    void describeUp() {
        area(Ground).onEnter([&] { fixY(416 - HEIGHT); }).to(Climb, [&] { return heroY() <= 320; });
        area(Climb)
            .onEnter([&] {
                tunnelY();
                TOP_MARGIN = TreetopsBottom - std::max(HEIGHT, TreetopsHeight);
            })
            .to(Ground, [&] { return yPos() >= 416 - HEIGHT && isHeroStanding(); })
            .to(Top, [&] { return heroY() <= 144; });
        // A view lower than the treetops cannot hold all of them, so it goes on following the cat up there.
        area(Top)
            .onEnter([&] {
                if (HEIGHT >= TreetopsHeight) tweenY(TreetopsBottom - HEIGHT, 1);
            })
            .to(Climb, [&] { return heroY() >= 176; });
    }

    static constexpr int TreetopsBottom = 224;
    static constexpr int TreetopsHeight = 216;
    const double shaftX = 416 - WIDTH * 0.5;
};

/// Rests on the village's ground until the cat climbs into the top of the view.
struct Level5Camera : AreaCamera {
    explicit Level5Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(BOTTOM_MARGIN - HEIGHT, 0.5); }).to(2, [&] { return heroY() <= y + 48; });
        area(2).onEnter([&] { tunnelY(); }).to(1, [&] { return heroY() > 288; });
        openOn(1, 24);
    }
};

/// Stops at the locked door, and holds still on the room behind it.
struct Level6Camera : AreaCamera {
    explicit Level6Camera(Level& level) : AreaCamera(level) {
        area(1)
            .onEnter([&] { followX(); })
            .each([&] { RIGHT_MARGIN = isDoorUnlocked(0) ? layout.RIGHT_MARGIN : 432; })
            .to(2, [&] { return x + WIDTH >= 656 + HALF_WIDTH; })
            .each([&] {
                if (heroY() < 400) LEFT_MARGIN = 96;
            });
        area(2)
            .onEnter([&] {
                fixX(656 - HALF_WIDTH);
                LEFT_MARGIN = layout.LEFT_MARGIN;
            })
            .to(1, [&] { return heroX() < 496; })
            // A narrow view lets go sooner, before the cat has walked out of it.
            .to(3, [&] { return heroX() + 16 > std::min(880.0, x + WIDTH); });
        area(3).onEnter([&] { followX(); }).to(2, [&] { return x <= 565 - HALF_WIDTH; });

        area.enter(1);
        y = layout.BOTTOM_MARGIN - HEIGHT;
        TOP_MARGIN = 112;
        tunnelY();
        jumpToHero();
    }
};

/// Holds on the trunk. Each `Center` cue of the beetle's cutscenes moves the view on to the next shot.
struct Level7Camera : AreaCamera {
    enum Shot { Climb = 1, Fight, Aftermath, OnHero, ClimbOn };

    explicit Level7Camera(Level& level) : AreaCamera(level) {
        xArea(1).onEnter([&] { fixX(256 - HALF_WIDTH); }).to(2, [&] { return heroX() > 392; });
        xArea(2).onEnter([&] { followX(); }).to(1, [&] { return x <= 256 - HALF_WIDTH; });

        area(Climb).onEnter([&] { tunnelY(); }).on(CameraCue::Center, Fight);
        area(Fight).onEnter([&] { tweenY(448 - HALF_HEIGHT, 1); }).on(CameraCue::Center, Aftermath);
        area(Aftermath).onEnter([&] { tweenY(360 - HALF_HEIGHT, 1); }).on(CameraCue::Center, OnHero);
        area(OnHero).onEnter([&] { tweenY(heroY() + 8 - HALF_HEIGHT, 1); }).on(CameraCue::Center, ClimbOn);
        area(ClimbOn).onEnter([&] { tunnelY(); }).each([&] {
            if (y + HEIGHT < 544) BOTTOM_MARGIN = 544;
        });

        TOP_MARGIN = 96;
        BOTTOM_MARGIN = 1056;
        jumpToHero();
        xArea.enter(2);
        area.enter(Climb);
    }
};

/// Pans to the three pots for as long as their game lasts.
struct Level1_9Camera : AreaCamera {
    explicit Level1_9Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(224 - HEIGHT); }).on(CameraCue::Center, 2);
        area(2).onEnter([&] { tweenX(472 - HALF_WIDTH, 2); }).on(CameraCue::Uncenter, 3);
        area(3).onEnter([&] { followX(); });
        openOn(1);
    }
};
