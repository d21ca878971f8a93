#pragma once

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/cameras/area_camera.hpp"
#include "platform/screen_size.hpp"

// The cameras of the seaside. Their numbers are places in the layouts, in level pixels.

/// Steps down the beach, and dips to the bed of the lagoon while the cat is in it.
struct Level2_1Camera : AreaCamera {
    explicit Level2_1Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(232 - HEIGHT); }).to(2, [&] { return heroX() >= 592; });
        area(2).onEnter([&] { tweenY(276 - HEIGHT); }).to(1, [&] { return heroX() <= 528; }).to(3, [&] {
            return heroX() >= 1216 && isHeroInWater();
        });
        area(3)
            .onEnter([&] {
                // A view lower than the lagoon cannot hold it from its bed to the stem's hollow, so it follows the cat.
                if (HEIGHT >= DesktopView.height) {
                    tweenY(layout.LEVEL_HEIGHT - 8 - HEIGHT);
                } else {
                    tunnelY();
                }
            })
            .to(2, [&] { return heroX() <= 1216; })
            .to(4, [&] { return heroX() >= 1632 && !isHeroInWater(); });
        area(4).onEnter([&] { tweenY(260 - HEIGHT); }).to(3, [&] { return heroX() <= 1632 && isHeroInWater(); });
        openOn(1);
    }
};

/// One framing above the sea and one below it.
struct Level2_2Camera : AreaCamera {
    explicit Level2_2Camera(Level& level) : AreaCamera(level) {
        area(1).onEnter([&] { tweenY(272 - HEIGHT); }).to(2, [&] { return heroY() >= 248; });
        area(2).onEnter([&] { tweenY(400 - HEIGHT); }).to(1, [&] { return heroY() <= 224; });
        openOn(1);
    }
};

/// Dips for the moat near the level's end.
struct Level2_3Camera : AreaCamera {
    explicit Level2_3Camera(Level& level) : AreaCamera(level) {
        const auto frameBeach = [&] { tweenY(256 - HEIGHT); };
        area(1).onEnter(frameBeach).to(2, [&] { return heroX() >= 1488; });
        area(2).onEnter([&] { tweenY(320 - HEIGHT); }).to(1, [&] { return heroX() <= 1456; }).to(3, [&] {
            return heroX() >= 1920 && !isHeroInWater();
        });
        area(3).onEnter(frameBeach).to(2, [&] { return heroX() <= 1920 && isHeroInWater(); });
        openOn(1);
    }
};

/// Winds down through three floors, of which only the lowest reaches the level's right end.
struct Level2_4Camera : AreaCamera {
    explicit Level2_4Camera(Level& level) : AreaCamera(level) {
        area(TopFloor).onEnter([&] { tweenY(192 - HALF_HEIGHT); }).to(RightWell, [&] { return heroX() >= 568; });
        area(RightWell)
            .onEnter([&] { tunnelY(); })
            .to(MiddleFloor, [&] { return yPos() >= 448 - HALF_HEIGHT; })
            .to(TopFloor, [&] { return heroY() <= 240 && heroX() <= 496; });
        area(MiddleFloor)
            .onEnter([&] { tweenY(448 - HALF_HEIGHT); })
            .to(RightWell, [&] { return isHeroNearTop() && hero().yVel < 0; })
            .to(LeftWell, [&] { return !isHeroNearTop() && heroX() <= 128; });
        area(LeftWell)
            .onEnter([&] {
                tunnelY();
                RIGHT_MARGIN = UpperFloorsEnd;
            })
            .to(LowFloor, [&] { return heroX() > 144 && heroY() >= 568; })
            .to(MiddleFloor, [&] { return heroX() > 144; });
        area(LowFloor)
            .onEnter([&] {
                tweenY(704 - HALF_HEIGHT);
                RIGHT_MARGIN = 1328;
            })
            .to(LeftWell, [&] { return heroX() < 120; })
            .to(Depths, [&] { return heroX() > 256 && heroY() > depthsBegin(); });
        area(Depths).onEnter([&] { tweenY(880 - HEIGHT); }).to(LowFloor, [&] { return heroY() <= 736; });
        openOn(TopFloor);
        RIGHT_MARGIN = UpperFloorsEnd;
    }

private:
    enum Place { TopFloor = 1, RightWell, MiddleFloor, LeftWell, LowFloor, Depths };
    static constexpr double UpperFloorsEnd = 702;

    /// A swimming cat is held inside the view, and on a very low screen it could never sink to the usual line.
    double depthsBegin() const { return std::min(768, 704 + HALF_HEIGHT - 2 * TileSize); }
};

/// The village has three storeys: the quay, the harbour under it and the roofs over it.
struct Level2_5Camera : AreaCamera {
    explicit Level2_5Camera(Level& level) : AreaCamera(level) {
        area(Quay).onEnter([&] { tweenY(464 - HEIGHT); }).to(Harbour, [&] { return heroY() >= 448; }).to(Roofs, [&] {
            return heroY() <= 304;
        });
        area(Harbour).onEnter([&] { tweenY(640 - HEIGHT); }).to(Quay, [&] { return isHeroNearTop(); });
        area(Roofs).onEnter([&] { tunnelY(); }).to(Quay, [&] { return heroY() >= 320; });
        openOn(Quay);
    }

private:
    enum Storey { Quay = 1, Harbour, Roofs };
};

/// Stops at the locked door, and then follows the cat down to where the giant fish passes.
struct Level2_6Camera : AreaCamera {
    explicit Level2_6Camera(Level& level) : AreaCamera(level) {
        const auto frameShore = [&] { tweenY(272 - HEIGHT); };
        area(Door).onEnter(frameShore).to(Between, [&] { return heroX() >= 320; }).each([&] {
            RIGHT_MARGIN = isDoorUnlocked(1) ? layout.RIGHT_MARGIN : 16 + WIDTH;
        });
        area(Between)
            .onEnter([&] { tunnelY(); })
            .to(Door, [&] { return heroX() <= 240; })
            .to(FarShore, [&] { return heroX() >= 1680; })
            .to(Depths, [&] {
                // A view taller than the usual one holds the diving cat further below its middle, so that middle
                // would never come down to the depths: there, the cat going as deep is enough.
                const bool isTall = HEIGHT > DesktopView.height;
                return yPos() + HALF_HEIGHT >= DepthsMiddle || (isTall && hero().getMidYPos() >= DepthsMiddle);
            });
        area(Depths).onEnter([&] { tweenY(DepthsMiddle - HALF_HEIGHT); }).to(Between, [&] { return isHeroNearTop(); });
        area(FarShore).onEnter(frameShore).to(Between, [&] { return heroY() >= 240; });
        openOn(Door);
    }

private:
    enum Place { Door = 1, Between, Depths, FarShore };
    static constexpr double DepthsMiddle = 408;
};

/// Up to the water cat's cliff top and down into the sea, with a branch back to the left on either side.
struct Level2_7Camera : AreaCamera {
    explicit Level2_7Camera(Level& level) : AreaCamera(level) {
        describeWayUp();
        describeWayDown();
        openOn(Shore);
    }

private:
    enum Place { Shore = 1, Ascent, HighRoad, Pool, CliffTop, Descent, SeaBed, Chimney, Loft, LastStretch };
    static constexpr double OpeningSpeed = 2;

    void describeWayUp() {
        area(Shore)
            .onEnter([&] { tweenY(248 - HALF_HEIGHT); })
            .to(Ascent, [&] { return heroX() >= 752; })
            .to(Pool, [&] { return heroY() >= 304; });
        area(Ascent)
            .onEnter([&] { tunnelY(); })
            .to(HighRoad, [&] { return heroX() <= 720 && heroY() <= 208; })
            .to(Shore, [&] { return heroX() <= 720 && heroY() > 208; })
            .to(CliffTop, [&] { return heroX() >= 848; });
        area(HighRoad)
            .onEnter([&] { tweenY(176 - HALF_HEIGHT); })
            .to(Ascent, [&] { return heroX() >= 752; })
            .to(Shore, [&] { return heroX() <= 720 && heroY() >= 208; });
        area(Pool).onEnter([&] { tunnelY(); }).to(Shore, [&] { return heroY() <= 272; });
        area(CliffTop)
            .onEnter([&] { tweenY(96 - HALF_HEIGHT); })
            // Off the cliff's edge, even clinging to its face, the cat is back in the shaft.
            .to(Ascent, [&] { return heroX() <= 816 || (heroX() < 848 && heroY() >= 144); })
            .to(Descent, [&] { return heroX() >= 1296; });
    }

    void describeWayDown() {
        area(Descent).onEnter([&] { tunnelY(); }).to(CliffTop, [&] { return heroX() <= 1264; }).to(SeaBed, [&] {
            return heroX() > 1408;
        });
        area(SeaBed)
            .onEnter([&] {
                tweenY(416 - HALF_HEIGHT);
                RIGHT_MARGIN = 2240;
                LEFT_MARGIN = layout.LEFT_MARGIN;
            })
            .to(Descent, [&] { return heroX() <= 1376; })
            .to(Chimney, [&] { return heroX() >= 2048; });
        area(Chimney)
            .onEnter([&] { tunnelY(); })
            .to(SeaBed, [&] { return heroX() <= 2016 && heroY() > 272; })
            .to(Loft, [&] { return heroX() <= 2016 && heroY() < 272; })
            .to(LastStretch, [&] { return heroX() >= 2208; });
        area(Loft)
            .onEnter([&] {
                tweenY(240 - HEIGHT);
                LEFT_MARGIN = 1440;
            })
            .to(Chimney, [&] { return heroX() >= 2048; });
        area(LastStretch).to(Chimney, [&] { return heroX() <= 2176; }).each([&] {
            RIGHT_MARGIN = std::min<double>(RIGHT_MARGIN + OpeningSpeed, layout.RIGHT_MARGIN);
        });
    }
};

/// Stops at the locked door, opens toward the giant fish's lair, runs with the chase and locks on the last screen.
struct Level2_8Camera : AreaCamera {
    explicit Level2_8Camera(Level& level) : AreaCamera(level) {
        describeApproach();
        describeChase();
        openOn(Shore);
        RIGHT_MARGIN = ShoreEnd;
    }

private:
    enum Place { Shore = 1, Cliff, Descent, Lair, Chase, LastScreen, WayOut };
    static constexpr double ShoreEnd = 1296;
    static constexpr double LairStart = 1600;
    static constexpr double FastestOpening = 16;
    static constexpr int LastScreenWidth = 384;

    void describeApproach() {
        area(Shore).onEnter([&] { tweenY(288 - HEIGHT); }).to(Cliff, [&] { return heroX() >= 1136; }).each([&] {
            if (isDoorUnlocked(2)) return stopAtShoreEnd();
            RIGHT_MARGIN = 16 + WIDTH;
        });
        area(Cliff)
            .onEnter([&] { tunnelY(); })
            .to(Shore, [&] { return heroX() <= 1072; })
            .to(Descent, [&] { return heroX() >= 1248; })
            .each([&] { stopAtShoreEnd(); });
        area(Descent)
            .onEnter([&] {
                centreY();
                openingSpeed = 1;
            })
            .on(CameraCue::Center, Lair)
            .to(Cliff, [&] { return heroX() <= 1216; })
            .to(Lair, [&] { return heroY() >= 560; })
            .each([&] {
                RIGHT_MARGIN = std::min<double>(RIGHT_MARGIN + openingSpeed, 1776 + HALF_WIDTH);
                openingSpeed = std::min(2 * openingSpeed, FastestOpening);
            });
    }

    void describeChase() {
        area(Lair)
            .onEnter([&] {
                tweenX(1872 - HALF_WIDTH, 1.5);
                tweenY(616 - HALF_HEIGHT);
            })
            .on(CameraCue::Chase, Chase)
            .each([&] {
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                if (x > LairStart) LEFT_MARGIN = LairStart;
            });
        // A view narrower than the last screen may never reach the right margin before the cat turns up the way out,
        // so there the cat's own arrival on the last screen is enough.
        area(Chase).onEnter([&] { followX(); }).to(LastScreen, [&] {
            return xPos() + WIDTH >= layout.RIGHT_MARGIN ||
                   (WIDTH < LastScreenWidth && heroX() >= layout.RIGHT_MARGIN - LastScreenWidth);
        });
        area(LastScreen)
            .onEnter([&] {
                // A view narrower than the last screen cannot hold all of it, so it goes on following the cat there.
                if (WIDTH >= LastScreenWidth) fixX(layout.RIGHT_MARGIN - WIDTH);
                LEFT_MARGIN = std::min<double>(xPos(), layout.RIGHT_MARGIN - LastScreenWidth);
            })
            .to(WayOut, [&] { return heroY() <= 544; });
        area(WayOut).onEnter([&] { tunnelY(); });
    }

    /// Never while the view shows what lies beyond, which would make it jump.
    void stopAtShoreEnd() {
        if (xPos() + WIDTH < ShoreEnd) RIGHT_MARGIN = ShoreEnd;
    }

    double openingSpeed = 1;
};

/// Frames the parade of fish. After it the view never goes back, so that the cat has one answer only.
struct Level2_9Camera : AreaCamera {
    explicit Level2_9Camera(Level& level) : AreaCamera(level) {
        area(Shore).onEnter([&] { tweenY(232 - HEIGHT); }).to(Dive, [&] { return heroY() >= 208; });
        area(Dive).onEnter([&] { centreY(); }).on(CameraCue::Center, Parade);
        area(Parade).onEnter([&] { tweenY(336 - HALF_HEIGHT); }).on(CameraCue::Uncenter, Lanes);
        area(Lanes)
            .onEnter([&] { centreY(); })
            .to(LastScreen, [&] { return xPos() + WIDTH >= RIGHT_MARGIN; })
            .otherwise([&] { LEFT_MARGIN = std::max<double>(LEFT_MARGIN, xPos()); });
        area(LastScreen).onEnter([&] { fixX(layout.RIGHT_MARGIN - WIDTH); });
        openOn(Shore);
    }

private:
    enum Place { Shore = 1, Dive, Parade, Lanes, LastScreen };
};
