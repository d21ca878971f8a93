#pragma once

#include <algorithm>

#include "base/numbers.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/area_camera.hpp"

// The cameras of the jungle and the temple. Their numbers are places in the layouts, in level pixels.

/// Holds on a shaft at the gate's far side until the cat has climbed it, and drops a little for the end.
struct Level6_1Camera : AreaCamera {
    enum Area { Start = 1, Shaft, Canopy, Low };

    explicit Level6_1Camera(Level& level) : AreaCamera(level) {
        area(Start)
            .onEnter([&] {
                followX();
                BOTTOM_MARGIN = 416;
                tweenY(416 - HEIGHT);
            })
            .to(Shaft, [&] { return xPos() + HALF_WIDTH > ShaftMiddle; });
        area(Shaft)
            .onEnter([&] {
                tweenX(ShaftMiddle - HALF_WIDTH);
                centreY();
            })
            .to(Canopy, [&] { return heroY() <= 144; })
            .to(Start, [&] { return heroX() <= 1024; });
        area(Canopy)
            .onEnter([&] {
                // Back from the low end the follow is already running, and a new one would jolt.
                if (area.last() != Low) followX();
                centreY();
            })
            .to(Shaft, [&] { return heroX() >= 1072 && heroX() <= 1168 && heroY() >= 192; })
            .to(Low, [&] { return heroX() >= 1472 && heroY() >= 256; });
        area(Low)
            .onEnter([&] {
                tweenY(432 - HEIGHT);
                BOTTOM_MARGIN = 432;
            })
            .to(Canopy, [&] { return heroX() <= 1424; });
        openOn(Start, layout.TOP_MARGIN);
    }

private:
    static constexpr int ShaftMiddle = 1120;
};

/// Low at the start, higher along the glide cat's ridge, and free to climb at the end.
struct Level6_2Camera : AreaCamera {
    explicit Level6_2Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(416 - HEIGHT); }).to(2, [&] { return heroX() > 320; });
        area(2)
            .onEnter([&] { tweenY(336 - HEIGHT); })
            .to(1, [&] { return heroX() < 288; })
            .to(3, [&] { return heroX() >= 1008; });
        area(3).onEnter([&] { centreY(); }).to(2, [&] { return heroX() <= 976; });
        openOn(1, layout.TOP_MARGIN);
        BOTTOM_MARGIN = 416;
    }
};

/// Follows the cat down from the canopy, lets it see deeper in the middle, and frames the last stretch.
struct Level6_3Camera : AreaCamera {
    explicit Level6_3Camera(Level& level) : AreaCamera(level) {
        area(1)
            .onEnter([&] {
                centreY();
                BOTTOM_MARGIN = layout.BOTTOM_MARGIN;
            })
            .to(2, [&] { return heroX() > 1248; });
        // Back from the last stretch, its pan stays in charge and holds the view until the start.
        area(2)
            .onEnter([&] { BOTTOM_MARGIN = 624; })
            .to(1, [&] { return heroX() < 1216; })
            .to(3, [&] { return heroX() >= 2432; });
        area(3).onEnter([&] { tweenY(528 - HEIGHT); }).to(2, [&] { return heroX() <= 2368; });
        // No first framing: the view comes down from the top.
        area.enter(1);
    }
};

/// A walled start, a shaft that is entered from one box and left to the right, and a fixed band to the end.
struct Level6_4Camera : AreaCamera {
    enum Area { Start = 1, Shaft, Top, End };

    explicit Level6_4Camera(Level& level) : AreaCamera(level) {
        area(Start)
            .onEnter([&] { followX(); })
            .to(Shaft, [&] { return heroY() >= 432 && heroY() <= 496 && heroX() >= 592 && heroX() <= 752; })
            .each([&] {
                if (xPos() + WIDTH < StartEnd) RIGHT_MARGIN = StartEnd;
            });
        area(Shaft)
            .onEnter([&] { tweenX(624 - HALF_WIDTH); })
            // Low in the shaft the only way out is through its right side.
            .to(Start, [&] { return heroY() >= 352 && heroX() >= ShaftRightSide; })
            .to(Top, [&] { return heroY() <= 240; });
        area(Top)
            .onEnter([&] {
                if (area.last() != End) followX();
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                if (area.last() == End) centreY();
            })
            .to(Start, [&] { return heroY() >= 320; })
            .to(End, [&] { return heroX() >= 1104; });
        area(End)
            .onEnter([&] {
                // Half the width, not half the height: the band's top is 112.
                tweenY(304 - HALF_WIDTH);
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
            })
            .to(Top, [&] { return heroX() <= 1072; });
        area.enter(Start);
    }

private:
    static constexpr int StartEnd = 1072;
    /// Past the shaft's right wall, wherever the view's edge is: a narrow view's edge lies inside the shaft, where
    /// the cat climbs.
    static constexpr int ShaftRightSide = 784;
};

/// The temple's gatehouse: the view and the cat stop at its last door until that door is open.
struct Level6_6Camera : AreaCamera {
    explicit Level6_6Camera(Level& level) : AreaCamera(level) {
        area(1)
            .onEnter([&] { tweenY(272 - HEIGHT); })
            .to(2, [&] { return heroX() >= 608; })
            .each([&] { RIGHT_MARGIN = isDoorUnlocked(LastDoor) ? layout.RIGHT_MARGIN : 448; });
        area(2)
            .onEnter([&] {
                centreY();
                LEFT_MARGIN = layout.LEFT_MARGIN;
            })
            .to(3, [&] { return heroY() >= 368 && heroX() < 1040; })
            .to(1, [&] { return heroY() < 368 && heroX() < 560; });
        area(3)
            .onEnter([&] {
                // Half the width, not half the height.
                tweenY(544 - HALF_WIDTH);
                LEFT_MARGIN = 144;
            })
            .to(2, [&] { return heroX() >= 1072; });
        y = 0;
        area.enter(1);
        x = truncToInt(heroX() - WIDTH * 0.5);
        y = truncToInt(heroY() - HEIGHT * 0.5);
    }

private:
    static constexpr int LastDoor = 8;
};

/// The temple's last hall: the view drops with the cat down the pit to the eye's lair, and runs with the chase.
struct Level6_8Camera : AreaCamera {
    enum Area { Start = 1, Pit, Lair, Chase };

    explicit Level6_8Camera(Level& level) : AreaCamera(level) {
        // Also as soon as the framed cat begins to drop out of the view's bottom, which lies 16 above the pit's own
        // test: otherwise it falls unseen through that band.
        area(Start)
            .onEnter([&] { tweenY(272 - HEIGHT); })
            .to(Pit, [&] { return heroY() >= 288 || (hasTweenYEnded() && heroY() + Hero::Size > yPos() + HEIGHT); });
        area(Pit)
            .onEnter([&] {
                centreY();
                holdX(PitMiddle, PitWidth);
            })
            .to(Lair, [&] { return heroY() >= 896; })
            .each([&] {
                // Once the view has come over the pit, there is no way back to the left.
                const double pitLeft = PitMiddle - std::max(HALF_WIDTH, PitWidth / 2);
                if (xPos() >= pitLeft) LEFT_MARGIN = pitLeft;
            });
        // Only the eye's roar lets the view go on.
        area(Lair).onEnter([&] { tweenY(984 - HALF_HEIGHT + 32); }).on(CameraCue::Chase, Chase);
        area(Chase).onEnter([&] {
            followX();
            RIGHT_MARGIN = ChaseEnd;
        });
        // No first framing: the view comes down from the top.
        y = 0;
        area.enter(Start);
        x = truncToInt(heroX() - WIDTH * 0.5);
        y = truncToInt(heroY() - HEIGHT * 0.5);
    }

private:
    static constexpr double PitMiddle = 728;
    static constexpr int PitWidth = 384;
    /// The right bound while the eye lives.
    static constexpr double ChaseEnd = 3840;
};

/// The mud game: low over the pools, held on their middle for the show, and free again after the first pick.
struct Level6_9Camera : AreaCamera {
    enum Area { Start = 1, Show, After };

    explicit Level6_9Camera(Level& level) : AreaCamera(level) {
        area(Start).onEnter([&] { tweenY(416 - HEIGHT); }).on(CameraCue::Center, Show);
        area(Show).onEnter([&] { tweenX(ShowMiddle - HALF_WIDTH, 2); }).on(CameraCue::Uncenter, After);
        area(After).onEnter([&] {
            LEFT_MARGIN = xPos();
            followX();
        });
        openFromTop(Start);
    }

private:
    static constexpr double ShowMiddle = 440;
};
