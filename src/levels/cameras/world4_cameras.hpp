#pragma once

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/cameras/area_camera.hpp"

// The cameras of the snowfields, the farm and the ice caves. Their numbers are places in the layouts, in level pixels.

/// Rests on the snowfield, rides an updraft up the shaft, and rests again on the ridge above it.
struct Level4_1Camera : AreaCamera {
    enum Area { Snowfield = 1, Updraft, Ridge };

    explicit Level4_1Camera(Level& level) : AreaCamera(level) {
        area(Snowfield)
            .onEnter([&] { tweenY(544 - HEIGHT); })
            .each([&] { LEFT_MARGIN = layout.LEFT_MARGIN; })
            .to(Updraft, [&] { return heroX() >= 1024 && isHeroInUpdraft(); });
        area(Updraft)
            .onEnter([&] { centreY(); })
            .each([&] {
                if (xPos() > ShaftLeft) LEFT_MARGIN = ShaftLeft;
                TOP_MARGIN = 64;
            })
            .to(Snowfield, [&] { return heroX() < 1024 && heroY() > 336; })
            .to(Ridge, [&] { return heroX() > 1168; });
        area(Ridge)
            .onEnter([&] { tweenY(368 - HEIGHT); })
            .to(Updraft, [&] { return heroX() <= 1152 && isHeroInUpdraft(); });
        openOn(Snowfield, TOP_MARGIN);
    }

private:
    static constexpr double ShaftLeft = 816;

    bool isHeroInUpdraft() const { return hero().IS_IN_AIR; }
};

/// A low stretch and a high one, joined by a climb. The small cat waits on the high one, and its scene is framed.
struct Level4_2Camera : AreaCamera {
    enum Area { Lower = 1, Climb, Upper, WayDown, Meeting };

    explicit Level4_2Camera(Level& level) : AreaCamera(level) {
        const auto frameLower = [&] { tweenY(552 - HEIGHT); };
        area(Lower).onEnter(frameLower).to(Climb, [&] { return heroX() >= 928 && heroY() < yPos() + 32; });
        area(Climb)
            .onEnter([&] { tunnelY(); })
            .to(Lower, [&] { return heroY() >= 384; })
            .to(Upper, [&] { return heroX() >= 1088; });
        area(Upper)
            .onEnter([&] {
                tweenY(336 - HEIGHT);
                followX();
            })
            .to(WayDown, [&] { return heroY() >= 336; })
            .to(Climb, [&] { return heroX() <= 1040; })
            .on(CameraCue::Center, Meeting);
        area(WayDown).onEnter(frameLower).to(Lower, [&] { return heroX() <= 1184; });
        area(Meeting).onEnter([&] { tweenXInsteadOfY(1176 - HALF_WIDTH); }).on(CameraCue::Uncenter, Upper);
        openOn(Lower, TOP_MARGIN);
    }
};

/// Rests on the first slopes, follows the cat freely over the middle, and lets the end show the level's floor.
struct Level4_3Camera : AreaCamera {
    enum Area { Slopes = 1, Middle, End };

    explicit Level4_3Camera(Level& level) : AreaCamera(level) {
        area(Slopes).onEnter([&] { tweenY(288 - HEIGHT); }).to(Middle, [&] { return heroX() >= 768; });
        area(Middle)
            .onEnter([&] { centreY(); })
            .each([&] {
                if (yPos() + HEIGHT < 480) BOTTOM_MARGIN = 480;
            })
            .to(Slopes, [&] { return heroX() <= 720; })
            .to(End, [&] { return heroX() > 1984; });
        area(End)
            .onEnter([&] { centreY(); })
            .each([&] { BOTTOM_MARGIN = layout.BOTTOM_MARGIN; })
            .to(Middle, [&] { return heroX() < 1840; });
        openOn(Slopes, TOP_MARGIN);
    }
};

/// Holds the view and the cat at x 1200 until the cat has climbed, then frames the heights, the loft over them,
/// a free stretch and the last rest.
struct Level4_4Camera : AreaCamera {
    enum Area { Ground = 1, Heights, Loft, Free, Last };

    explicit Level4_4Camera(Level& level) : AreaCamera(level) {
        area(Ground)
            .onEnter([&] { tweenY(336 - HEIGHT); })
            .to(Heights, [&] { return heroY() <= 192 && heroX() >= 768; })
            .each([&] {
                if (xPos() + WIDTH < GroundEnd) RIGHT_MARGIN = GroundEnd;
            });
        area(Heights)
            .onEnter([&] { tweenY(64); })
            .each([&] { RIGHT_MARGIN = layout.RIGHT_MARGIN; })
            .to(Ground, [&] { return isOverClimb() && heroY() >= yPos() + HEIGHT - 32; })
            .to(Loft, [&] { return isOverClimb() && heroY() <= yPos(); })
            .to(Free, [&] { return heroX() >= 1264; });
        area(Loft)
            .onEnter([&] {
                tweenY(0);
                followX();
            })
            .to(Heights, [&] { return heroY() >= 80; });
        area(Free)
            .onEnter([&] { centreY(); })
            .to(Heights, [&] { return heroX() <= 1216; })
            .to(Last, [&] { return heroX() >= 1744; });
        area(Last).onEnter([&] { tweenY(248 - HEIGHT); }).to(Free, [&] { return heroX() <= 1680; });
        openOn(Ground, TOP_MARGIN);
    }

private:
    static constexpr double GroundEnd = 1200;

    bool isOverClimb() const { return heroX() >= 768 && heroX() <= 976; }
};

/// Drops once into the ice cave, climbs out of its depths, and forks into an upper and a lower gallery that meet
/// again at the right end.
struct Level4_6Camera : AreaCamera {
    enum Area { Entrance = 1, Descent, Depths, Rise, Hall, Crossing, UpperGallery, Meeting, LowerGallery };

    explicit Level4_6Camera(Level& level) : AreaCamera(level) {
        area(Entrance)
            .onEnter([&] { tweenY(304 - HEIGHT); })
            .to(Descent, [&] { return heroY() >= yPos() + HEIGHT - 48; });
        area(Descent).onEnter([&] { tunnelY(); }).to(Depths, [&] { return heroY() >= 528; });
        area(Depths).onEnter([&] { tweenY(704 - HEIGHT); }).to(Rise, [&] {
            return heroX() >= 688 && heroY() <= 528;
        });
        area(Rise)
            .onEnter([&] { centreY(); })
            .to(Depths, [&] { return heroX() <= 688 && heroY() >= 528; })
            .to(Hall, [&] { return heroX() >= 816 && heroY() <= 432; });
        area(Hall)
            .onEnter([&] { tweenY(480 - HEIGHT); })
            .to(Crossing, [&] { return heroX() >= 1488; })
            .to(Rise, [&] { return heroX() <= 784; });
        area(Crossing)
            .onEnter([&] { centreY(); })
            .to(Hall, [&] { return heroX() <= 1456; })
            .to(UpperGallery, [&] { return heroX() >= 1600 && heroY() <= 320; })
            .to(LowerGallery, [&] { return heroX() >= 1600; });
        area(UpperGallery)
            .onEnter([&] { tweenY(256 - HEIGHT); })
            .to(Crossing, [&] { return heroX() <= 1568; })
            .to(Meeting, [&] { return heroX() >= 2320 && heroY() >= 240; });
        area(Meeting)
            .onEnter([&] { centreY(); })
            .to(LowerGallery, [&] { return heroX() <= 2288 && heroY() >= 392; })
            .to(UpperGallery, [&] { return heroX() <= 2288; });
        area(LowerGallery)
            .onEnter([&] { tweenY(568 - HEIGHT); })
            .to(Meeting, [&] { return heroX() >= 2328; })
            .to(Crossing, [&] { return heroX() <= 1568; });
        openOn(Entrance, TOP_MARGIN);
    }
};

/// Two bands, one over the other.
struct Level4_7Camera : AreaCamera {
    explicit Level4_7Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(304 - HEIGHT); }).to(2, [&] { return heroY() >= 280; });
        // Up again once the cat climbs to 232. A view too short to show it there rises with it out of the frame; going
        // by the view's top instead would send the view up as soon as it framed the cat on the pool's floor.
        area(2).onEnter([&] { tweenY(416 - HEIGHT); }).to(1, [&] { return heroY() <= 232; });
        openOn(1, TOP_MARGIN);
    }
};

/// Climbs a shaft from the foot of the ice caves, rests on three galleries in turn, frames the dragon's arena,
/// and follows the cat out of it.
struct Level4_8Camera : AreaCamera {
    enum Area { Foot = 1, Shaft, FirstGallery, SecondGallery, ThirdGallery, Arena, WayOut };

    explicit Level4_8Camera(Level& level) : AreaCamera(level) {
        area(Foot)
            .onEnter([&] {
                tweenY(656 - HEIGHT);
                followX();
            })
            .to(Shaft, [&] { return heroY() <= yPos() + 64; })
            .each([&] {
                if (xPos() + WIDTH < ShaftRight) RIGHT_MARGIN = ShaftRight;
            });
        area(Shaft)
            .onEnter([&] {
                tunnelY();
                holdX(ShaftMiddle, ShaftWidth);
            })
            .to(Foot, [&] { return heroY() >= 560; })
            .to(FirstGallery, [&] { return heroX() >= 480; });
        area(FirstGallery)
            .onEnter([&] {
                followX();
                tweenY(168 - HALF_HEIGHT);
            })
            .to(Shaft, [&] { return heroX() <= 432; })
            .to(SecondGallery, [&] { return heroX() >= 992; })
            .each([&] { RIGHT_MARGIN = layout.RIGHT_MARGIN; });
        area(SecondGallery)
            .onEnter([&] { tweenY(192 - HEIGHT); })
            .to(FirstGallery, [&] { return heroX() <= 944; })
            .to(ThirdGallery, [&] { return heroX() >= 1808; });
        area(ThirdGallery)
            .onEnter([&] {
                followX();
                tweenY(168 - HALF_HEIGHT);
            })
            .to(SecondGallery, [&] { return heroX() <= 1776; })
            .to(Arena, [&] { return heroX() >= 2400; });
        area(Arena)
            .onEnter([&] {
                tweenY(120 - HALF_HEIGHT);
                tweenX(2512 - HALF_WIDTH);
            })
            .to(ThirdGallery, [&] { return heroX() <= 2384; })
            .to(WayOut, [&] { return heroX() >= 2640; });
        area(WayOut)
            .onEnter([&] {
                tweenY(240 - HEIGHT);
                followX();
            })
            .to(Arena, [&] { return heroX() <= 2608; });
        openOn(Foot, 16);
    }

private:
    static constexpr double ShaftMiddle = 384;
    /// The two chimneys and the bell's niche at the top of the second.
    static constexpr double ShaftWidth = 384;
    const double ShaftRight = ShaftMiddle + HALF_WIDTH;
};

/// Keeps one height, and centres on the pot while the snowmen's game is shown.
struct Level4_9Camera : AreaCamera {
    enum Area { Walk = 1, Show, After };

    explicit Level4_9Camera(Level& level) : AreaCamera(level) {
        area(Walk).onEnter([&] { tweenY(528 - HEIGHT); }).on(CameraCue::Center, Show);
        area(Show).onEnter([&] { tweenX(408 - HALF_WIDTH, 2); }).on(CameraCue::Uncenter, After);
        area(After).onEnter([&] { followX(); });
        openOn(Walk, TOP_MARGIN);
    }
};
