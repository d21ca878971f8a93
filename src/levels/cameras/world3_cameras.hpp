#pragma once

#include <algorithm>

#include "base/handle.hpp"
#include "base/numbers.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/area_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/gates/gate_collision.hpp"
#include "levels/level.hpp"

// The cameras of the canyon and the mine. Their numbers are places in the layouts, in level pixels.

/// Climbs from the canyon's floor, up a shaft, to the rim and the mesa above it.
struct Level3_1Camera : AreaCamera {
    enum Area { Floor = 1, Shaft, Rim, Climb, Summit };

    explicit Level3_1Camera(Level& level) : AreaCamera(level) {
        area(Floor)
            .onEnter([&] {
                tweenY(880 - HEIGHT);
                LEFT_MARGIN = layout.LEFT_MARGIN;
            })
            .to(Shaft, [&] { return heroY() <= 736; });
        area(Shaft)
            .onEnter([&] {
                tunnelY();
                LEFT_MARGIN = std::min<double>(xPos(), 784);
                RIGHT_MARGIN = std::max<double>(xPos() + WIDTH, 1312);
            })
            .to(Floor, [&] { return heroY() >= 784; })
            .to(Rim, [&] { return heroX() >= 1200; });
        area(Rim)
            .onEnter([&] {
                tweenY(400 - HEIGHT);
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                BOTTOM_MARGIN = layout.BOTTOM_MARGIN;
            })
            .to(Shaft, [&] { return heroY() >= 384; })
            .to(Climb, [&] { return heroX() >= 1600; });
        area(Climb)
            .onEnter([&] {
                centreY();
                BOTTOM_MARGIN = 448;
            })
            .to(Rim, [&] { return heroX() < 1552; })
            .to(Summit, [&] { return heroY() < 176; })
            .each([&] {
                // Also in the frame that reaches the summit, after the summit has opened the bound: the view is
                // pressed against it by then, so the bound stays shut only for a view that lags behind the cat.
                if (xPos() + WIDTH < 1952) RIGHT_MARGIN = 1952;
            });
        area(Summit)
            .onEnter([&] {
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                tweenY(208 - HEIGHT);
            })
            .to(Climb, [&] { return heroY() > 208; });
        openOn(Floor);
    }
};

/// Holds on a deep shaft. Once the view is well down, it keeps to the lower half until the cat climbs out.
struct Level3_2Camera : AreaCamera {
    explicit Level3_2Camera(Level& level) : AreaCamera(level) {
        // Held on the start until the cat comes within two tiles of the view's right edge.
        xArea(1).onEnter([&] { fixX(256 - HALF_WIDTH); }).to(2, [&] { return heroX() > 256 + HALF_WIDTH - 32; });
        xArea(2).onEnter([&] { followX(); }).to(1, [&] { return x <= 256 - HALF_WIDTH; });
        everyFrame([&] {
            if (heroY() <= 712) {
                TOP_MARGIN = layout.TOP_MARGIN;
            } else if (yPos() >= truncToInt(784 + HEIGHT * 0.5)) {
                TOP_MARGIN = truncToInt(784 - HEIGHT * 0.5);
            }
        });

        TOP_MARGIN = 16;
        BOTTOM_MARGIN = 1456;
        jumpToHero();
        tunnelY();
        xArea.enter(2);
    }
};

/// Shows each of two rooms only until its gate is open. Then comes a shaft, with a loft to its left.
struct Level3_3Camera : AreaCamera {
    enum Area { FirstRoom = 1, SecondRoom, Beyond, Shaft, Loft };

    explicit Level3_3Camera(Level& level) : AreaCamera(level) {
        area(FirstRoom)
            .onEnter([&] { followAlongFloor(); })
            .to(SecondRoom, [&] { return x >= 992 - HALF_WIDTH; })
            .each([&] { RIGHT_MARGIN = isOpen(firstGate) ? 992 + HALF_WIDTH : 848; });
        area(SecondRoom)
            .onEnter([&] { fixXInsteadOfY(992 - HALF_WIDTH); })
            .to(FirstRoom, [&] { return heroX() <= 832 && hero().xVel < 0; })
            .to(Beyond, [&] { return isOpen(secondGate); });
        area(Beyond)
            .onEnter([&] {
                followAlongFloor();
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
            })
            .to(Shaft, [&] { return heroY() <= yPos() + 24 && heroX() >= 1200; });
        area(Shaft)
            .onEnter([&] {
                LEFT_MARGIN = layout.LEFT_MARGIN;
                TOP_MARGIN = 32;
                tweenX(1296 - HALF_WIDTH, 0.5);
                tunnelY();
            })
            .to(Beyond, [&] { return heroY() >= 500; })
            .to(Loft, [&] { return heroY() <= 400 && heroX() <= 1176; });
        area(Loft)
            .onEnter([&] {
                LEFT_MARGIN = 528;
                centreY();
                followX();
            })
            .to(Shaft, [&] { return heroX() > 1184; });
        openOn(FirstRoom);

        for (GateCollision* gate : level.collisionsManager->collisions.all<GateCollision>()) {
            if (gate->kind != GateKind::Plain) continue;
            if (gate->xPos < 900) firstGate = gate;
            if (gate->xPos > 910 && gate->xPos <= 1140) secondGate = gate;
        }
    }

private:
    static bool isOpen(const Handle<GateCollision>& gate) { return !gate || gate->isOpen(); }

    void followAlongFloor() {
        followX();
        tweenY(624 - HEIGHT);
    }

    Handle<GateCollision> firstGate;
    Handle<GateCollision> secondGate;
};

/// Follows the cat over the gulch, rests along a gallery, and stops at the shaft that ends it.
struct Level3_4Camera : AreaCamera {
    enum Area { Start = 1, Gulch, Gallery, Shaft, Beyond };

    explicit Level3_4Camera(Level& level) : AreaCamera(level) {
        const auto stopAtShaft = [&] {
            if (x + WIDTH <= 2096 + HALF_WIDTH) RIGHT_MARGIN = 2096 + HALF_WIDTH;
        };
        area(Start).onEnter([&] { tweenY(696 - HEIGHT); }).to(Gulch, [&] { return heroX() >= 288; });
        area(Gulch).onEnter([&] { centreY(); }).to(Start, [&] { return heroX() <= 256; }).to(Gallery, [&] {
            return heroX() >= 1424;
        });
        area(Gallery)
            .onEnter([&] { tweenY(560 - HEIGHT); })
            .to(Gulch, [&] { return heroX() <= 1408; })
            .to(Shaft, [&] { return heroX() >= 2016; })
            .each(stopAtShaft);
        area(Shaft)
            .onEnter([&] { tunnelY(); })
            .to(Gallery, [&] { return heroX() <= 1984; })
            .to(Beyond, [&] { return heroX() >= 2144; })
            .each(stopAtShaft);
        area(Beyond).onEnter([&] { centreY(); }).to(Shaft, [&] { return heroX() <= 2112; }).each([&] {
            RIGHT_MARGIN = layout.RIGHT_MARGIN;
        });
        openOn(Start, 64);
    }
};

/// Follows freely through the town, narrows to its cellars, and frames the meeting with the dark cat.
struct Level3_5Camera : AreaCamera {
    explicit Level3_5Camera(Level& level) : AreaCamera(level) {
        area(1)
            .onEnter([&] {
                followX();
                centreY();
            })
            .on(CameraCue::Center, 2);
        area(2).onEnter([&] { tweenXInsteadOfY(928 - HALF_WIDTH, 1); }).on(CameraCue::Uncenter, 1);
        everyFrame([&] {
            const bool isInCellar = heroY() >= 432;
            LEFT_MARGIN = isInCellar ? 256 : layout.LEFT_MARGIN;
            RIGHT_MARGIN = isInCellar ? 1744 : layout.RIGHT_MARGIN;
        });
        openOn(1, 64);
    }
};

/// Rests on the mine's two adits, and follows the cat through the workings between them.
struct Level3_6Camera : AreaCamera {
    enum Area { WayIn = 1, Workings, WayOut, Depths };

    explicit Level3_6Camera(Level& level) : AreaCamera(level) {
        area(WayIn).onEnter([&] { tweenY(272 - HEIGHT); }).to(Workings, [&] { return heroX() >= 672; });
        area(Workings)
            .onEnter([&] {
                centreY();
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
            })
            .to(WayIn, [&] { return heroX() <= 608; })
            .to(WayOut, [&] { return heroX() >= 1744; })
            .to(Depths, [&] { return heroY() >= 448; });
        area(WayOut).onEnter([&] { tweenY(272 - HEIGHT); }).to(Workings, [&] { return heroX() <= 1712; });
        area(Depths).onEnter([&] { RIGHT_MARGIN = 1712; }).to(Workings, [&] { return heroY() <= 400; });
        openOn(WayIn, 64);
    }
};

/// Rests on the lowest gallery, holds on the hoist's shaft, and follows freely above it.
struct Level3_7Camera : AreaCamera {
    enum Area { Gallery = 1, Shaft, Upper, Top };

    explicit Level3_7Camera(Level& level) : AreaCamera(level) {
        area(Gallery)
            .onEnter([&] {
                tweenY(1056 - HEIGHT);
                followX();
            })
            .to(Shaft, [&] { return heroY() <= yPos() + 32; })
            .each([&] { RIGHT_MARGIN = shaftRight; });
        area(Shaft)
            .onEnter([&] {
                tunnelY();
                tweenX(1024 - HALF_WIDTH);
            })
            .to(Gallery, [&] { return heroY() >= 880 && heroX() < 944; })
            .to(Upper, [&] { return heroY() <= 550 && heroX() >= 1120; })
            .each([&] {
                if (x + WIDTH < shaftRight) RIGHT_MARGIN = shaftRight;
            });
        area(Upper)
            .onEnter([&] {
                followX();
                centreY();
            })
            .each([&] { RIGHT_MARGIN = layout.RIGHT_MARGIN; })
            .to(Shaft, [&] { return heroX() < 1088; })
            .to(Top, [&] { return heroY() < 400; })
            .each([&] { LEFT_MARGIN = layout.LEFT_MARGIN; });
        area(Top).to(Upper, [&] { return heroY() > 488; }).each([&] { LEFT_MARGIN = 1568; });
        openOn(Gallery, TOP_MARGIN);
    }

private:
    const double shaftRight = 1024 + HALF_WIDTH;
};

/// Stops at the locked door, steps down three floors, and holds on the skull's arena until `EndBoss`.
struct Level3_8Camera : AreaCamera {
    enum Area { TopFloor = 1, MiddleFloor, Descent, Arena, WayOut };

    explicit Level3_8Camera(Level& level) : AreaCamera(level) {
        area(TopFloor)
            .onEnter([&] { restOn(240); })
            .each([&] {
                RIGHT_MARGIN = isDoorUnlocked(3) ? std::min<double>(RIGHT_MARGIN + 4, 1184) : WIDTH + 16;
                LEFT_MARGIN = layout.LEFT_MARGIN;
            })
            .to(MiddleFloor, [&] { return heroY() >= 320; });
        area(MiddleFloor)
            .onEnter([&] { restOn(464); })
            .each([&] {
                RIGHT_MARGIN = layout.RIGHT_MARGIN;
                LEFT_MARGIN = 416;
            })
            .to(TopFloor, [&] { return heroY() <= 312; })
            .to(Descent, [&] { return heroY() >= 544; });
        area(Descent)
            .onEnter([&] {
                centreX();
                centreY();
            })
            .to(MiddleFloor, [&] { return heroY() <= 536; })
            .to(Arena, [&] { return heroX() >= 1168 && !hasFramedArena; })
            .to(WayOut, [&] { return heroX() >= 1168; })
            .on(CameraCue::EndBoss, WayOut);
        area(Arena)
            .onEnter([&] {
                hasFramedArena = true;
                tweenX(1280 - HALF_WIDTH);
                tweenY(736 - HALF_HEIGHT);
            })
            .on(CameraCue::EndBoss, WayOut);
        area(WayOut)
            .onEnter([&] {
                centreXProgressively();
                tweenY(744 - HALF_HEIGHT);
            })
            .to(Descent, [&] { return heroX() <= 1120; });
        openOn(TopFloor, TOP_MARGIN);
    }

private:
    void restOn(double middleY) {
        centreX();
        tweenY(middleY - HALF_HEIGHT);
    }

    bool hasFramedArena = false;
};

/// Pans to the arrows, and after them never scrolls back, so that no fork can be taken twice.
struct Level3_9Camera : AreaCamera {
    enum Area { Start = 1, Arrows, Forks, Prizes };
    static constexpr double BoardTrail = 96;

    explicit Level3_9Camera(Level& level) : AreaCamera(level) {
        area(Start).onEnter([&] { tweenY(616 - HEIGHT); }).on(CameraCue::Center, Arrows);
        area(Arrows).onEnter([&] { tweenX(424 - HALF_WIDTH, 2); }).on(CameraCue::Uncenter, Forks);
        area(Forks)
            .onEnter([&] {
                followX();
                centreY();
            })
            // The boards that the drops land on are one-way, and on one-way ground no margin stops the cat. So the
            // margin trails the view by more than a board's length, and a cat that turns back on one stays in view.
            .each([&] { LEFT_MARGIN = std::max<double>(LEFT_MARGIN, xPos() - BoardTrail); })
            .to(Prizes, [&] { return xPos() >= RIGHT_MARGIN - WIDTH; });
        // Past the boards the view stands still at the right end, and the margin comes up to it.
        area(Prizes)
            .onEnter([&] { fixX(layout.RIGHT_MARGIN - WIDTH); })
            .each([&] { LEFT_MARGIN = std::max<double>(LEFT_MARGIN, xPos()); });
        openOn(Start);
    }
};
