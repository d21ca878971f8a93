/*
 * Builds five intro scenes as layers of pictures on a 400 by 288 canvas, each posed by its
 * constructor and field initialisers. startScene then launches the timed moves, while update, run
 * once a frame, handles motion counted in frames, such as loops, parallax, spins and jitter. The
 * two share fields such as camera and cloudsX, which a tween changes and update reads. Fields that
 * call add run in declaration order, and that order also stacks the layers from back to front, so
 * reordering them changes what covers what.
 */
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "game_utils/random.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/intro/story_sprites.hpp"
#include "states/intro/intro_scene.hpp"

namespace {

using Easings::easeOutBack;
using Easings::easeOutCubic;
using Easings::linear;

constexpr Picture Sky = "intro_ice_color_1"_intro;
constexpr Picture Clouds = "intro_clouds_1"_intro;
constexpr Picture LowHills = "intro_mountains_2"_intro;
constexpr Picture Peak = "intro_mountains_3"_intro;
constexpr double CloudsY = 83;
constexpr double Horizon = 128;

/// A scene that looks out over the sea.
class Seascape : public IntroScene {
protected:
    /// Gives the waves that lie on it.
    Container& addSea(int waveStrips, double left = 0, double horizon = Horizon) {
        // The flat colour goes in first, so that the wave strips lie over it and hide its straight
        // top edge from 9 pixels above the horizon. Only the strips are returned, so a scene that
        // slides them leaves the colour filling the canvas.
        addFill("intro_ocean_color_1"_intro, {0, horizon, Canvas.x, Canvas.y - horizon});
        return addRow("intro_ocean_waves_1"_intro, waveStrips, 64, {left, horizon - 9});
    }

    Image& addCoast() {
        Image& coast = add("intro_mountains_1"_intro);
        // The picture's own size places it: its right edge meets the canvas edge and its foot
        // stands on the horizon.
        coast.setPosition(Canvas.x - coast.width(), Horizon - coast.height());
        return coast;
    }
};

/// The balloon drifts out over the sea.
class IntroScene1Panel : public Seascape {
public:
    void startScene() override {
        constexpr Point Drift{68, 50};
        tween(6).moveX(clouds, clouds.x - 16);
        tween(10).moveX(mountains, mountains.x + 16).moveX(trees, trees.x - 16);
        // Balloon and shadow share one drift, so the shadow keeps its offset of {18, 136}. The
        // balloon goes from {132, 42} to {200, 92}.
        tween(8).moveTo(shadow, shadow.position() + Drift).moveTo(balloon, balloon.position() + Drift);
    }

private:
    Image& clouds = add(Clouds, {0, CloudsY});
    Image& mountains = addCoast();
    Container& waves = addSea(7);
    Image& shadow = add("intro_cat_balloon_shadow_1"_intro, {150, 178});
    Image& balloon = add("intro_cat_balloon_1"_intro, {132, 42});
    Image& trees = add("intro_trees_1"_intro, {-32, 0});
};

/// The six in their basket, with the clouds streaming by.
class IntroScene2Panel : public Seascape {
public:
    IntroScene2Panel() {
        // The lag puts a puff back along its own flight line, as {-256, 128} has the slope of the
        // {10, -5} step. With lag 2.5, lane 112 begins at {-740, 432} and reaches its start {-100,
        // 112} after 64 frames. Different lags keep the puffs from arriving together.
        for (const auto& [lane, lag] : {std::pair{112, 2.5}, {212, 1}, {312, 3}, {412, 2}}) {
            const Point start{LaneStart, static_cast<double>(lane)};
            puffs.push_back({add("intro_clouds_2"_intro, start + Point{-256, 128} * lag), start});
        }
        // The balloon runs on above the canvas, so that its cut edge never bobs into view.
        cats.pivotY = Bob;
        // The puffs were added after the cats' field was initialised, so without this they would
        // cover the basket.
        cats.bringToFront();
    }

    void startScene() override { tween(6).moveX(clouds, clouds.x - 16).moveTo(islands, IslandsEnd); }

    void update() override {
        for (auto& [image, start] : puffs) {
            image.setPosition(image.position() + Point{10, -5});
            // From x = -100, 54 steps of 10 lead to 440, the first value past 432, and the puff
            // begins again at its lane's start. The lag counts only once.
            if (image.x > LaneEnd) image.setPosition(start);
        }
        phase += 0.05;
        // A full bob takes about 126 frames. With y between -8 and 8 and the pivot 8 down, the
        // picture's top stays between -16 and 0.
        cats.y = std::trunc(std::sin(phase) * Bob);
    }

private:
    static constexpr double HighHorizon = 73;
    static constexpr Point IslandsEnd{0, 77};
    static constexpr double LaneStart = -100;
    static constexpr double LaneEnd = 432;
    static constexpr double Bob = 8;

    struct Puff {
        Image& image;
        Point start;
    };

    Image& sky = addFill(Sky);
    Image& clouds = add(Clouds, {0, 28});
    Container& mountains = addRow(LowHills, 2, 96, {236, 53});
    Container& waves = addSea(7, 0, HighHorizon);
    // The islands begin at {-29, 93} and slide to their end at {0, 77}, so changing the end shifts
    // the whole path.
    Image& islands = add("intro_islands_1"_intro, IslandsEnd + Point{-29, 16});
    Image& cats = add("intro_cats_1"_intro);
    std::vector<Puff> puffs;
    double phase = 0;
};

/// Someone sweeps the horizon with binoculars, passes the balloon, and swings back to it.
class IntroScene3Panel : public Seascape {
public:
    IntroScene3Panel() {
        for (const double worldX : {141, 412, 643, 1443}) addMountain(LowHills, {worldX, 111});
        for (const double worldX : {289, 700, 1069}) addMountain(Peak, {worldX, 81});
        binoculars.y = -Canvas.y;
        // One picture serves both halves: the second stands at the right edge and is mirrored by a
        // scaleX of -1, so it extends back to the left.
        for (const double side : {1, -1})
            binoculars.emplace<Image>("intro_binocle_1"_intro, Point{side > 0 ? 0 : Canvas.x, 0}).scaleX = side;
    }

    void startScene() override {
        // The eyepieces drop in from above as the black cover slides out below. The search waits
        // for both, since it starts from the tween's completion.
        tween(0.25).moveY(binoculars, 0).moveY(cover, Canvas.y).then([this] { pan(0); });
    }

    void update() override {
        // Screen places are worked out afresh from world places each frame, so a layer cannot
        // drift out of step with the camera. The smaller the depth, the slower the layer passes.
        clouds.x = seen(cloudDrift, 0.4);
        for (auto& [image, worldX] : mountains) image.x = seen(worldX, 0.7);
        waves.x = seen(0, 0.8);
        balloon.setPosition(seen(balloonPlace.x, 1), balloonPlace.y);
        cloudDrift -= 0.5;
        if (++frames % 7 == 0) balloonPlace = balloonPlace + Point{2, 1};
    }

private:
    struct Pan {
        double to;
        double seconds;
        Easing easing;
        double delay;
    };
    // The view swings left to 0, then right to 900, past the balloon, and back to 580. There the
    // balloon, which set out from 664, is in sight again; easeOutBack overshoots the mark and
    // settles.
    static constexpr std::array<Pan, 3> Search{
        {{0, 0.75, easeOutCubic, 0}, {900, 0.75, linear, 0.25}, {580, 0.25, easeOutBack, 0.2}}};

    struct Mountain {
        Image& image;
        double worldX;
    };

    void addMountain(Picture picture, Point place) {
        // Mountains go into the range container, which was added before the sea, so they stay
        // behind the waves although the constructor creates them later.
        mountains.push_back({range.emplace<Image>(picture, place), place.x});
    }

    void pan(std::size_t step) {
        if (step == Search.size()) return;
        const Pan& move = Search[step];
        // Each step starts the next from its completion callback, and the chain ends when step
        // equals the size of Search. Camera moves therefore never overlap.
        tween(move.seconds, move.easing, move.delay).animate(camera, move.to).then([this, step] { pan(step + 1); });
    }

    // With the camera at 250, a hill at 412 and depth 0.7 comes to 113.4, drawn at 113. Truncation
    // keeps the layers on whole pixels.
    double seen(double worldX, double depth) const { return std::trunc((worldX - camera) * depth); }

    Image& sky = addFill(Sky);
    Container& clouds = addRow(Clouds, 4, Canvas.x, {0, CloudsY});
    Container& range = emplace<Container>();
    Container& waves = addSea(30);
    Image& balloon = add("intro_cat_balloon_1"_intro);
    Container& binoculars = emplace<Container>();
    Image& cover = addFill("intro_black_color_1"_intro);
    std::vector<Mountain> mountains;
    Point balloonPlace{664, 58};
    double camera = 250;
    double cloudDrift = 0;
    int frames = 0;
};

/// The monkeys fire, and the view follows their ball to the balloon.
class IntroScene4Panel : public Seascape {
public:
    IntroScene4Panel() {
        ball.setPosition(306, 216);
        ball.hold(1);
        ball.visible = false;
        puff.visible = false;
    }

    void startScene() override {
        tween(1, easeOutCubic, 0.05).moveTo(monkeys, {152, 73}).then([this] { fire(); });
    }

    void update() override {
        // The integer division moves the clouds left one pixel every 11 frames. This adds to the
        // tween on cloudsX, so the drift goes on while the view pans.
        clouds.x = cloudsX - frames++ / 11;
        shadow.setPosition(balloon.position() + Point{-16, 96});
        // The puff appears on the fifth update after the ball becomes visible. Testing for
        // equality makes this happen once.
        if (ball.visible && ++framesSinceShot == 5) puff.visible = true;
    }

private:
    void fire() {
        ball.visible = true;
        // Monkeys and puff slide to the bottom right corner, out of the canvas, as the ball rises
        // to {195, 157}: the view is leaving the gun behind.
        tween(0.25, linear, 0.1).moveTo(monkeys, Canvas).moveTo(puff, Canvas).moveTo(ball, {195, 157}).then([this] {
            followBall();
        });
    }

    void followBall() {
        constexpr double Flight = 1.75;
        // Layers slide right by different amounts to give depth: mountains 80, waves 32 and clouds
        // 16. The waves start at -112, so even at -80 they still reach past the left edge.
        tween(Flight, easeOutCubic)
            .moveX(balloon, 168)
            .moveX(mountains, mountains.x + 80)
            .animate(cloudsX, cloudsX + 16)
            .moveX(waves, -80)
            .moveX(ball, 200);
        // The height has a tween of its own because it needs another easing: the ball shoots a
        // little above 72 and drops back. Both tweens last equally long, so the flight ends as
        // one.
        tween(Flight, easeOutBack).moveY(ball, 72);
        ball.play(1);
    }

    Image& sky = addFill(Sky);
    Container& clouds = addRow(Clouds, 2, Canvas.x, {0, CloudsY});
    Image& mountains = addCoast();
    Container& waves = addSea(14, -112);
    Image& balloon = add("intro_cat_balloon_2"_intro, {50, 56});
    Image& shadow = add("intro_cat_balloon_shadow_2"_intro);
    GameSprite& ball = emplace<GameSprite>(CannonballIntroSprite);
    Image& puff = add("intro_explosion_1"_intro, {99, 74});
    Image& monkeys = add("intro_monkeys_1"_intro, {336, 256});
    double cloudsX = -64;
    int frames = 0;
    int framesSinceShot = 0;
};

/// Cats and planks fall in slow motion, the nearer ones faster.
class IntroScene5Panel : public IntroScene {
public:
    IntroScene5Panel() {
        // The band hangs from the bottom edge, and the flip turns it upwards into the canvas as a
        // mirror image of the upper one.
        lowerBand.scaleY = -1;
        for (const Piece& piece : Wreck) falling.push_back({addCentred(piece.picture, piece.place), piece});
        pip.bringToFront();
    }

    void update() override {
        ++frames;
        // As camera_y falls, things sink on the screen. The balloon's depth of 0.2 makes it sink
        // slowest: at 40 it stands at 14 before jitter, from (112 - 40) * 0.2 = 14.4.
        balloon.setPosition(BalloonPlace.x + jitter.x, std::trunc(jitter.y + (BalloonPlace.y - camera_y) * 0.2));
        pip.y = PipPlace.y - camera_y;
        for (auto& [image, piece] : falling) {
            image.y = std::trunc((piece.place.y - camera_y) * piece.depth);
            if (piece.spin.fallsOn(frames)) image.rotation += piece.spin.way * std::numbers::pi / 4;
        }
        if (frames % 7 == 0) --camera_y;
        if (frames % 4 == 0) jitter = {std::trunc(randomBetween(-2, 2)), std::trunc(randomBetween(-2, 2))};
    }

private:
    struct Spin {
        int way;
        int interval;
        int first;

        // A spin of {1, 11, 8} turns the piece by 45 degrees on frames 8, 19, 30 and so on. An
        // empty spin has an interval of 0, so way must be tested first to avoid a division by
        // zero.
        bool fallsOn(int frame) const { return way != 0 && frame >= first && (frame - first) % interval == 0; }
    };
    struct Piece {
        Picture picture;
        Point place;
        double depth;
        Spin spin;
    };
    struct Falling {
        Image& image;
        // This refers into the static Wreck table, which outlives the scene. A reference to a
        // temporary copy would dangle.
        const Piece& piece;
    };

    static constexpr Point BalloonPlace{191, 112};
    static constexpr Point PipPlace{38, 112};
    static constexpr Piece Wreck[]{
        {"intro_wood_5"_intro, {345, 66}, 0.6, {1, 11, 8}},  {"intro_wood_4"_intro, {239, 144}, 0.6, {-1, 6, 1}},
        {"intro_wood_3"_intro, {196, 54}, 0.6, {1, 15, 10}}, {"intro_cats_4"_intro, {138, 59}, 0.7, {}},
        {"intro_cats_3"_intro, {307, 157}, 0.75, {}},        {"intro_wood_2"_intro, {281, 250}, 0.8, {-1, 9, 9}},
        {"intro_wood_1"_intro, {60, 92}, 0.8, {1, 11, 9}},
    };

    Image& sky = addFill(Sky);
    Image& upperBand = add("intro_sky_1"_intro);
    Image& lowerBand = add("intro_sky_1"_intro, {0, Canvas.y});
    Image& balloon = add("intro_cat_balloon_3"_intro, BalloonPlace);
    Image& pip = add("intro_cats_2"_intro, PipPlace);
    std::vector<Falling> falling;
    double camera_y = 40;
    Point jitter;
    int frames = 0;
};

}  // namespace

IntroScenes flightScenes() {
    // The order here is the playing order, and IntroState pairs each scene with a storyboard entry
    // by index.
    return buildScenes<IntroScene1Panel, IntroScene2Panel, IntroScene3Panel, IntroScene4Panel, IntroScene5Panel>();
}
