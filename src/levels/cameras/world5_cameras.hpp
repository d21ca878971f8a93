#pragma once

#include <algorithm>

#include "levels/cameras/area_camera.hpp"
#include "platform/screen_size.hpp"

// The cameras of the ash plain, the castle and the volcano. Their numbers are places in the layouts, in level pixels.

/// A long low road, with two higher stretches that each have a height of their own.
struct Level5_1Camera : AreaCamera {
    enum Area { Road = 1, Terraces, Heights };

    explicit Level5_1Camera(Level& level) : AreaCamera(level) {
        area(Road)
            .onEnter([&] { tweenY(880 - HEIGHT); })
            .to(Terraces, [&] { return heroX() >= 1856 && heroX() <= 2512 && heroY() <= 672; })
            .to(Heights, [&] { return heroX() >= 2944 && heroY() <= 720; });
        area(Terraces).onEnter([&] { tweenY(512); }).to(Road, [&] { return heroY() >= 704; });
        area(Heights).onEnter([&] { tweenY(800 - HEIGHT); }).to(Road, [&] { return heroY() >= 736; });
        openOn(Road);
    }
};

/// Two floors of ash; on the upper one the view rides with the cat over a stretch of climbs.
struct Level5_2Camera : AreaCamera {
    enum Area { Low = 1, High, Climbs, LowAgain, HighAgain };

    explicit Level5_2Camera(Level& level) : AreaCamera(level) {
        area(Low).onEnter([&] { tweenY(440 - HEIGHT); }).to(High, [&] { return heroY() <= 288; });
        area(High)
            .onEnter([&] { tweenY(352 - HEIGHT); })
            .to(Low, [&] { return heroY() >= 320; })
            .to(Climbs, [&] { return heroX() >= 1088; });
        area(Climbs)
            .onEnter([&] { centreY(); })
            .to(High, [&] { return heroX() <= 1008; })
            .to(LowAgain, [&] { return heroY() >= 240 && heroX() >= 1376; });
        area(LowAgain)
            .onEnter([&] { tweenY(440 - HEIGHT); })
            .to(Climbs, [&] { return heroX() <= 1312; })
            .to(HighAgain, [&] { return heroY() <= 288; });
        area(HighAgain).onEnter([&] { tweenY(336 - HEIGHT); }).to(LowAgain, [&] { return heroY() >= 320; });
        openOn(Low);
    }
};

/// A main band, an upper road on the left, and from x 2500 a high part that the view follows.
struct Level5_3Camera : AreaCamera {
    enum Area { Band = 1, UpperRoad, HighPart };

    explicit Level5_3Camera(Level& level) : AreaCamera(level) {
        area(Band)
            // A view lower than the band cannot hold all of it, from its hollows to its climbs, so it follows the cat.
            .onEnter([&] {
                if (HEIGHT >= BandBottom - BandTop) {
                    tweenY(BandTop);
                } else {
                    centreY();
                }
            })
            .to(UpperRoad, [&] { return heroX() < 2500 && heroY() <= 288; })
            .to(HighPart, [&] { return heroX() >= 2500 && heroY() <= 288; });
        area(UpperRoad).onEnter([&] { tweenY(384 - HEIGHT); }).to(Band, [&] { return heroY() >= 320; });
        area(HighPart).onEnter([&] { centreY(); }).to(Band, [&] { return heroY() >= 320 && heroX() <= 2768; });
        openOn(Band);
    }

private:
    static constexpr int BandTop = 264;
    static constexpr int BandBottom = 480;
};

/// Centred throughout, and framed by bounds that slide: a start, a climb to an upper part, and an open end.
struct Level5_4Camera : AreaCamera {
    enum Area { Start = 1, Upper, End };

    explicit Level5_4Camera(Level& level) : AreaCamera(level) {
        area(Start)
            .onEnter([&] { centreY(); })
            .to(Upper, [&] { return heroX() < 704 && heroY() <= 304; })
            .each([&] {
                BOTTOM_MARGIN = 560;
                if (xPos() + WIDTH < 960) RIGHT_MARGIN = 960;
                if (xPos() >= 400) LEFT_MARGIN = layout.LEFT_MARGIN;
            });
        area(Upper)
            .to(Start, [&] { return heroX() < 912 && heroY() >= 336; })
            .to(End, [&] { return heroX() >= 1744; })
            .each([&] {
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                LEFT_MARGIN = 400;
                BOTTOM_MARGIN = BOTTOM_MARGIN - 5 <= 384 ? 384 : BOTTOM_MARGIN - 5;
            });
        area(End).to(Upper, [&] { return heroX() <= 1696; }).each([&] {
            BOTTOM_MARGIN = BOTTOM_MARGIN + 10 >= 576 ? 576 : BOTTOM_MARGIN + 10;
        });
        everyFrame([&] { TOP_MARGIN = 16; });
        area.enter(Start);
    }
};

/// The town's four floors, zig-zagging about x 992. A fall from the top floor's ends drops to the bottom one.
struct Level5_5Camera : AreaCamera {
    enum Area { First = 1, Second, Third, Fourth, Falling };

    explicit Level5_5Camera(Level& level) : AreaCamera(level) {
        // A floor is near the view's edge where it would be on the floors' own view. A taller view reaches past the
        // next floor, and would wait there for a cat that is already climbing the chimney beyond. `share` is how much
        // of the extra height the area puts on that side.
        // A shorter view leaves its frame to keep the cat in, and would find a cat standing on a floor near its edge:
        // it goes by the edges that the floors' own view has in the frame, `usualTop` and `usualBottom`.
        const double taller = std::max(0, HEIGHT - DesktopView.height);
        const bool isShorter = HEIGHT < DesktopView.height;
        const auto nearTop = [=, this](double usualTop, double share) {
            return heroY() <= (isShorter ? usualTop : yPos()) + 32 + taller * share;
        };
        const auto nearBottom = [=, this](double usualBottom) {
            return heroY() >= (isShorter ? usualBottom : yPos() + HEIGHT) - 16 - taller / 2;
        };
        const double half = DesktopView.height / 2;
        area(First).onEnter([&] { tweenY(784 - HEIGHT); }).to(Second, [=, this] {
            return nearTop(784 - DesktopView.height, 1) && heroX() > 992;
        });
        area(Second)
            .onEnter([&] { tweenY(512 - HALF_HEIGHT); })
            .to(First, [=, this] { return heroX() >= 992 && nearBottom(512 + half); })
            .to(Third, [=, this] { return heroX() < 992 && nearTop(512 - half, 0.5); });
        area(Third)
            .onEnter([&] { tweenY(352 - HALF_HEIGHT); })
            .to(Second, [=, this] { return heroX() <= 992 && nearBottom(352 + half); })
            .to(Fourth, [&] { return heroX() > 992 && heroY() <= 256; });
        area(Fourth)
            .onEnter([&] { tweenY(272 - HEIGHT); })
            .to(Third, [&] { return heroX() >= 688 && heroX() <= 1328 && heroY() > 288; })
            .to(Falling, [&] { return (heroX() < 688 || heroX() > 1328) && heroY() > 240; });
        area(Falling).onEnter([&] { tunnelY(); }).to(First, [&] { return heroY() >= 656; });
        openOn(First);
    }
};

/// A door that holds the view at x 560 until its key comes; beyond it a shaft, and a long way on at two heights.
struct Level5_6Camera : AreaCamera {
    enum Area { Porch = 1, Steps, Hall, Shaft, Beyond, LastHall };

    explicit Level5_6Camera(Level& level) : AreaCamera(level) {
        const auto boundByDoor = [&] { RIGHT_MARGIN = isDoorUnlocked(5) ? layout.RIGHT_MARGIN : 560; };
        area(Porch).onEnter([&] { tweenY(400 - HEIGHT); }).to(Steps, [&] { return heroX() >= 256; });
        area(Steps)
            .onEnter([&] { centreY(); })
            .otherwise(boundByDoor)
            .to(Porch, [&] { return heroX() <= 224; })
            .to(Hall, [&] { return heroX() >= 480; });
        area(Hall)
            .onEnter([&] {
                tweenY(528 - HEIGHT);
                if (area.last() == Shaft) followX();
            })
            .otherwise(boundByDoor)
            .to(Shaft, [&] { return xPos() + HALF_WIDTH >= 1008; })
            .to(Steps, [&] { return heroX() <= 448; });
        area(Shaft)
            .onEnter([&] {
                tunnelY();
                tweenX(1008 - HALF_WIDTH);
            })
            .to(Beyond, [&] { return heroY() <= 288 && (heroX() <= 928 || heroX() >= 1088); })
            .to(Hall, [&] { return heroY() > 288 && heroX() <= xPos() + 32; });
        area(Beyond)
            .onEnter([&] {
                if (area.last() == Shaft) followX();
                centreY();
            })
            .to(LastHall, [&] { return heroX() >= 2528; })
            .to(Shaft, [&] { return heroX() <= 1120 && heroY() >= 240; });
        area(LastHall).onEnter([&] { tweenY(528 - HEIGHT); }).to(Beyond, [&] { return heroX() <= 2496; });
        openOn(Porch);
    }
};

/// A high start, a shaft held on x 880, a side room above and a lower route that climbs back to the end.
struct Level5_7Camera : AreaCamera {
    enum Area { Start = 1, Shaft, SideRoom, LowerRoute, Climb };

    explicit Level5_7Camera(Level& level) : AreaCamera(level) {
        area(Start)
            .onEnter([&] {
                tweenY(272 - HEIGHT);
                followX();
            })
            .to(Shaft, [&] { return heroX() >= 768; });
        area(Shaft)
            .onEnter([&] {
                tweenX(880 - HALF_WIDTH);
                centreY();
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
            })
            .to(Start, [&] { return heroY() <= 240 && heroX() <= xPos() + 32; })
            .to(SideRoom, [&] { return heroY() <= 240 && heroX() >= 1024; })
            .to(LowerRoute, [&] { return heroY() >= 480 && heroX() >= 848; });
        area(SideRoom)
            .onEnter([&] {
                followX();
                RIGHT_MARGIN = 1200;
            })
            .to(Shaft, [&] { return heroY() >= 144; });
        area(LowerRoute)
            .onEnter([&] {
                followX();
                tweenY(728 - HEIGHT, 0.5);
                RIGHT_MARGIN = 1776;
            })
            .to(Shaft, [&] { return heroX() <= 816 && heroY() <= 592; })
            // Also as soon as the climbing cat's top leaves the view, which would otherwise lose it for a few frames. A
            // shorter view's top lies lower, over the step at 512 that the climb frame does not show; it rises to keep
            // the cat in, so there the usual view's top is the line.
            .to(Climb, [&] {
                return heroX() >= 1168 && (heroY() <= 496 || heroY() < std::min<double>(yPos(), 728 - DesktopView.height));
            });
        area(Climb)
            .onEnter([&] {
                tweenY(496 - HEIGHT, 0.5);
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
            })
            .to(LowerRoute, [&] { return heroY() >= 528; });
        openOn(Start);
    }
};

/// Holds on the climb to the crater, then follows the chase with the cat a little below the view's middle. A view
/// narrower than the throat cannot hold all of it, so it follows the cat there too.
struct Level5_8Camera : AreaCamera {
    enum Area { Climb = 1, Chase };
    static constexpr double ThroatMiddle = 256;
    static constexpr double ThroatWidth = 384;

    explicit Level5_8Camera(Level& level) : AreaCamera(level) {
        area(Climb).onEnter([&] { holdX(ThroatMiddle, ThroatWidth, std::nullopt); }).on(CameraCue::Chase, Chase);
        area(Chase).onEnter([&] {
            followX();
            centreY(-40);
        });

        TOP_MARGIN = 16;
        BOTTOM_MARGIN = 1200;
        y = heroY() - HEIGHT * 0.5;
        tunnelY();
        area.enter(Climb);
    }
};

/// Eases to the comets' field for as long as they rain, then lets the cat go on. A view narrower than the field
/// cannot hold all of it, so it follows the cat there.
struct Level5_9Camera : AreaCamera {
    static constexpr double FieldMiddle = 480;
    static constexpr double FieldWidth = 384;

    explicit Level5_9Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(440 - HEIGHT); }).on(CameraCue::Center, 2);
        area(2).onEnter([&] { holdX(FieldMiddle, FieldWidth, 2); }).on(CameraCue::Uncenter, 3);
        area(3).onEnter([&] {
            LEFT_MARGIN = layout.LEFT_MARGIN;
            RIGHT_MARGIN = layout.RIGHT_MARGIN;
            followX();
        });
        openOn(1);
    }
};
