/*
 * Stages six short scenes, one for each cat, with the name plate positions shared through
 * CastScene. Constructors place or hide the pieces, startScene or a step in update sets the first
 * tweens going, and callbacks start what follows. Changes of opacity and visibility are mostly
 * stepped by counting frames in update. Nodes are made in the order their members are declared and
 * later ones are drawn in front, so reordering the members changes the picture.
 */
#include <cmath>
#include <initializer_list>

#include "states/intro/intro_scene.hpp"
#include "utils.hpp"

namespace {

using Easings::easeInBack;
using Easings::easeOutBack;
using Easings::easeOutBounce;
using Easings::easeOutCubic;

constexpr Picture Ice = "intro_ice_color_1"_intro;

/// A scene that presents one cat. Its name plate keeps to the edges of the screen, wherever those cut the canvas.
class CastScene : public IntroScene {
protected:
    static constexpr double PlateMargin = 4;

    // If the canvas is 32 wider than the screen, border.x is 16 and the plate starts at 20. If it
    // is 32 narrower, border.x is -16 and the plate starts at -12, outside the canvas but still on
    // the screen.
    double plateLeft() const { return border.x + PlateMargin; }
    double plateTop() const { return border.y + PlateMargin; }
    double plateRight(const Image& plate) const { return Canvas.x - plateLeft() - plate.width(); }
    double plateBottom(const Image& plate) const { return Canvas.y - plateTop() - plate.height(); }

    /// What the screen hides of the canvas on each side; negative where the screen is the larger.
    const Point border{std::trunc((Canvas.x - Utils.WIDTH) / 2), std::trunc((Canvas.y - Utils.HEIGHT) / 2)};
};

/// Two walls slam shut, and Bruno bursts through them.
class IntroScene6Panel : public CastScene {
public:
    IntroScene6Panel() {
        // With its pivot at the foot of its two rows, the upper wall hangs just above the canvas,
        // while the lower one waits just below it. Both can then move to Centre.y and meet edge to
        // edge.
        upperWall.pivotY = 2 * Brick;
        lowerWall.y = Canvas.y;
        name.setPosition(border.x - name.width(), plateBottom(name));
        fill(daylight, "intro_grey_color_1"_intro, {0, 0, Canvas.x, Canvas.y});
        fill(daylight, "intro_yellow_color_1"_intro, {111, 49, 256, 112});
        fill(daylight, "intro_yellow_color_1"_intro, {64, 136, 288, 112});
        daylight.visible = cat.visible = flash.visible = false;
        layBricks(false);
    }

    void startScene() override {
        tween(0.5, easeOutBounce, 0.25).moveY(upperWall, Centre.y).moveY(lowerWall, Centre.y).then([this] {
            isShut = true;
        });
    }

    void update() override {
        if (!isShut) return;
        // Counts from the impact. The wall breaks on frame 10, and the flash stays full for 12
        // frames before it loses a fifth on frames 22, 24 and so on.
        if (++framesShut == BreakFrame) burst();
        if (framesShut >= FlashFadesFrom && framesShut % 2 == 0) flash.setAlpha(flash.alpha() - 0.2);
    }

private:
    static constexpr double Brick = 80;
    static constexpr int BreakFrame = 10;
    static constexpr int FlashFadesFrom = BreakFrame + 12;

    static void addBrick(Container& wall, Point place) { wall.emplace<Image>("intro_brick_1"_intro, place); }

    // Each wall has a straight row and one shifted left by half a brick. The hole drops columns 2
    // to 5 of the upper wall's shifted row, x 120 to 440, and columns 0 to 3 of the lower wall's
    // straight row, x 0 to 320. The old bricks go first, so a second call replaces the walls
    // instead of adding to them.
    void layBricks(bool withHole) {
        upperWall.destroyOwnedChildren();
        lowerWall.destroyOwnedChildren();
        for (int column = 0; column < 8; ++column) {
            const Point above{Brick * column, 0};
            const Point below{Brick * (column - 0.5), Brick};
            addBrick(upperWall, above);
            if (!withHole || column < 2 || column > 5) addBrick(upperWall, below);
            if (!withHole || column > 3) addBrick(lowerWall, above);
            addBrick(lowerWall, below);
        }
        if (!withHole) return;
        // Each end of the hole borrows a brick from the other wall, so Bruno is in front of one and behind the other.
        addBrick(lowerWall, {4.5 * Brick, -Brick});
        // Both walls stand at Centre.y and the upper one has its pivot at 160, so this brick fills
        // column 0 of the lower wall's top row. The brick before it fills column 5 of the upper
        // wall's lower row.
        addBrick(upperWall, {0, 2 * Brick});
    }

    void burst() {
        layBricks(true);
        daylight.visible = cat.visible = flash.visible = true;
        name.x = border.x;
        tween(2).moveTo(cat, {58, 32});
        tween(4).moveX(name, border.x + 24);
    }

    Container& daylight = emplace<Container>();
    Container& upperWall = emplace<Container>();
    Image& cat = add("intro_cats_5"_intro, {89, 58});
    Container& lowerWall = emplace<Container>();
    Image& name = add("cat_name_2"_intro2);
    Image& flash = addFill("intro_white_color_1"_intro);
    bool isShut = false;
    int framesShut = 0;
};

/// The sea rises, and Marina surges up through it.
class IntroScene7Panel : public CastScene {
public:
    IntroScene7Panel() {
        fill(sea, "intro_ocean_color_1"_intro, {0, WaveHeight, Canvas.x, Canvas.y});
        leftBubbles.pivotX = rightBubbles.pivotX = 19;
        name.setPosition(plateRight(name), Canvas.y);
    }

    void startScene() override {
        // The fill begins 16 below the top of the waves, so raising the sea to -16 brings the fill
        // to 0 and floods the whole canvas.
        tween(1, easeOutCubic).moveY(sea, -WaveHeight);
        // The cat and the name both arrive after 1.25 seconds, so the callback moves a name that
        // is already at rest. If one of these times changes, the other must follow.
        tween(1, easeOutBack, 0.25).moveTo(cat, Centre).then([this] {
            tween(1, easeInBack).moveY(cat, -Centre.y).moveY(name, -name.height());
        });
        tween(0.75, easeOutBack, 0.5).moveY(name, plateBottom(name));
        raise(leftBubbles, 198);
        raise(rightBubbles, 48);
    }

private:
    static constexpr double WaveHeight = 16;

    void raise(Image& bubbles, double pauseAt) {
        // Capturing the reference parameter by reference binds to the image itself, so the
        // callback can still use it after raise has returned.
        tween(1, easeOutBack, 0.5).moveY(bubbles, pauseAt).then([this, &bubbles] {
            tween(1, easeInBack).moveY(bubbles, -70);
        });
    }

    Container& sea = addRow("intro_wave_1"_intro, 10, 64, {0, Canvas.y});
    Image& leftBubbles = add("intro_bubbles_1"_intro, {56, 300});
    Image& rightBubbles = add("intro_bubbles_1"_intro, {350, 300});
    Image& cat = addCentred("intro_cats_6"_intro, {Centre.x, 418});
    Image& name = add("cat_name_3"_intro2);
};

/// All goes dark, and a flickering light turns out to be Ember's lamp.
class IntroScene8Panel : public CastScene {
public:
    IntroScene8Panel() {
        cat.emplace<Image>("intro_cats_7"_intro);
        // Mirrored, this half is drawn leftwards from x 216 and completes a symmetrical figure.
        cat.emplace<Image>("intro_cats_7"_intro, Point{216, 0}).scaleX = -1;
        cat.setPosition(Centre.x - cat.width() / 2, 64);
        for (Node* unseen : std::initializer_list<Node*>{&darkness, &cat, &name}) unseen->setAlpha(0);
        light.setAlpha(0.75);
    }

    void update() override {
        light.visible = !light.visible;
        ++frames;
        if (step == Step::Darkening && frames % 3 == 0) darken();
        if (step == Step::Revealing && frames % 2 == 0) reveal();
        name.setAlpha(cat.alpha());
    }

private:
    enum class Step { Darkening, Searching, Revealing, Leaving };

    void darken() {
        darkness.setAlpha(darkness.alpha() + 0.2);
        if (darkness.alpha() < 1) return;
        step = Step::Searching;
        tween(0.75, easeOutBack).moveTo(light, Centre).then([this] {
            step = Step::Revealing;
            frames = 0;
        });
    }

    void reveal() {
        light.setAlpha(light.alpha() - 0.1);
        cat.setAlpha(cat.alpha() + 0.1);
        // The light runs out in eight steps of 0.1 from 0.75, but the cat needs more, so its
        // opacity decides when both leave.
        if (light.alpha() > 0 || cat.alpha() < 1) return;
        step = Step::Leaving;
        tween(0.75, easeInBack).moveX(cat, -cat.width()).moveX(name, -name.width());
    }

    Image& darkness = addFill("intro_black_color_1"_intro);
    Container& cat = emplace<Container>();
    Image& name = add("cat_name_4"_intro2, {plateLeft(), plateTop()});
    Image& light = addCentred("intro_light_1"_intro, {480, Centre.y});
    Step step = Step::Darkening;
    int frames = 0;
};

/// Two shelves of ice close in, and Bean slides through the gap.
class IntroScene9Panel : public CastScene {
public:
    IntroScene9Panel() {
        constexpr double Thickness = 98;
        fill(upperShelf, Ice, {0, 0, Canvas.x, Thickness});
        upperShelf.emplace<Image>("intro_ice_1"_intro, Point{0, Thickness}).scaleY = -1;
        upperShelf.y = -Thickness;
        lowerShelf.emplace<Image>("intro_ice_1"_intro);
        fill(lowerShelf, Ice, {0, 16, Canvas.x, 80});
        lowerShelf.y = Canvas.y;
    }

    void startScene() override {
        // Leaves a gap between y 98 and 208. The cat passes in front of both shelves, being
        // declared after them.
        tween(0.5, easeOutCubic).moveY(upperShelf, 0).moveY(lowerShelf, 208);
        // A delay of 0.25 and a second of travel match the cat's 1.25, so the name is at rest when
        // the cat's callback sends both away.
        tween(1, easeOutBack, 0.25).moveX(name, plateRight(name));
        tween(1.25, easeOutBack).moveX(cat, 28).then([this] {
            tween(1.25, easeInBack).moveX(cat, -cat.width()).moveX(name, -name.width());
        });
    }

private:
    Container& upperShelf = emplace<Container>();
    Container& lowerShelf = emplace<Container>();
    Image& cat = add("intro_cats_8"_intro, {Canvas.x, 58});
    Image& name = add("cat_name_5"_intro2, {Canvas.x, plateTop()});
};

/// The sky clears, and Zephyr sails across it.
class IntroScene10Panel : public CastScene {
public:
    IntroScene10Panel() {
        sky.setAlpha(0);
        // Just outside the lower left corner; leap finally takes him out beyond the upper right
        // one.
        cat.setPosition(-cat.pivotX, Canvas.y + cat.pivotY);
    }

    void update() override {
        // The sky brightens on updates 1, 6, 11 and 16. Quarters add up to exactly 1 in binary, so
        // the comparison holds, leap runs once, and later updates return here. A step such as 0.1
        // could miss the equality.
        if (sky.alpha() == 1 || frames++ % 5 != 0) return;
        sky.setAlpha(sky.alpha() + 0.25);
        if (sky.alpha() == 1) leap();
    }

private:
    void leap() {
        tween(1, easeOutBack).moveY(name, plateBottom(name));
        tween(0.75, easeOutBack, 0.25).moveTo(cat, Centre).then([this] {
            tween(0.75, easeInBack).moveTo(cat, {Canvas.x + cat.pivotX, -cat.pivotY}).moveX(name, Canvas.x);
        });
    }

    Image& sky = addFill(Ice);
    Image& cat = addCentred("intro_cats_9"_intro, {});
    Image& name = add("cat_name_6"_intro2, {plateLeft(), Canvas.y});
    int frames = 0;
};

/// Pip hauls himself up over the edge of the screen, and winks.
class IntroScene11Panel : public CastScene {
public:
    IntroScene11Panel() {
        cat.pivotX = std::trunc(cat.width() / 2);
        cat.setPosition(Centre.x, Canvas.y);
        reaching.y = Canvas.y;
        gripping.y = screenBottom - gripping.height();
        wink.visible = gripping.visible = false;
        name.y = -name.height();
    }

    void startScene() override {
        // The paws reach 80 above the screen's edge and sink back to 40, and only then does pullUp
        // swap them for the gripping pair.
        tween(0.4).moveY(reaching, screenBottom - 80).then([this] {
            tween(0.4, easeInBack).moveY(reaching, screenBottom - 40).then([this] { pullUp(); });
        });
    }

    void update() override {
        if (wink.visible && ++winkFrames == 10) wink.visible = false;
    }

private:
    Container& addPaws(Picture paw) {
        Container& paws = addRow(paw, 2, 192, {104, 0});
        paws.forEachChild([](Node& one) { one.pivotX = std::trunc(one.width() / 2); });
        return paws;
    }

    void pullUp() {
        reaching.visible = false;
        gripping.visible = true;
        tween(0.5, easeOutCubic).moveY(cat, screenBottom - 208).moveY(name, plateTop()).then([this] {
            mouth.visible = false;
            wink.visible = true;
        });
    }

    // The screen's lower edge in canvas coordinates: a centre at 150 and a screen 240 high give
    // 270. The paws and the cat's final place are measured up from it, so they fit whatever the
    // screen cuts off.
    const double screenBottom = std::trunc(Centre.y + Utils.HEIGHT / 2.0);
    Container& cat = emplace<Container>();
    Image& face = cat.emplace<Image>("intro_cat_10"_intro2);
    Image& mouth = cat.emplace<Image>("intro_mouth_1"_intro2, Point{111, 158});
    Image& wink = cat.emplace<Image>("intro_eye_1"_intro2, Point{198, 87});
    Container& reaching = addPaws("intro_paw_1"_intro2);
    Container& gripping = addPaws("intro_paw_2"_intro2);
    Image& name = add("cat_name_1"_intro2, {plateLeft(), 0});
    int winkFrames = 0;
};

}  // namespace

IntroScenes castScenes() {
    return buildScenes<IntroScene6Panel, IntroScene7Panel, IntroScene8Panel, IntroScene9Panel, IntroScene10Panel,
                       IntroScene11Panel>();
}
