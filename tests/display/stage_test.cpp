/*
 * Builds small scenes on a 100 by 100 stage and checks them from outside: what is drawn is read
 * back from a renderer that records quads, and input is sent in as touches. The last test needs no
 * stage and checks how an atlas looks up its pictures by name.
 */
#include "display/stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/button.hpp"
#include "display/image.hpp"
#include "display/renderer.hpp"
#include "display/texture_atlas.hpp"

namespace {

struct RecordingRenderer : Renderer {
    void beginFrame(Color) override {}
    void setClip(const std::optional<Rect>&) override {}
    void draw(const DrawnQuad& quad) override { quads.push_back(quad); }
    void endFrame() override {}

    std::vector<DrawnQuad> quads;
};

constexpr Frame Face{.cell = {0, 0, 20, 10}, .width = 20, .height = 10};

class StageTest : public testing::Test {
protected:
    // Each call renders the stage afresh into a new recorder, so the result shows the scene as it
    // is now and holds nothing from earlier calls.
    std::vector<DrawnQuad> drawn() const {
        RecordingRenderer renderer;
        stage.render(renderer);
        return renderer.quads;
    }

    // Tints serve as labels: a test gives each quad its own number as colour and reads the drawing
    // order from the list.
    std::vector<Color> drawnColors() const {
        std::vector<Color> colors;
        for (const DrawnQuad& quad : drawn()) colors.push_back(quad.tint);
        return colors;
    }

    void drag(Point from, Point to) {
        stage.dispatchTouch(0, TouchPhase::Began, from);
        stage.dispatchTouch(0, TouchPhase::Moved, to);
        stage.dispatchTouch(0, TouchPhase::Ended, to);
    }

    Stage stage{100, 100};
};

TEST_F(StageTest, DrawsWhatCanBeSeenFromBackToFront) {
    Quad& first = stage.emplace<Quad>(5, 5, 1);
    // At x = 100 the quad begins where the stage ends, so it is left out of the drawing but still
    // takes a place among the children.
    stage.emplace<Quad>(5, 5, 2).x = 100;
    stage.emplace<Quad>(5, 5, 3);
    stage.emplace<Quad>(5, 5, 4).sendToBack();
    stage.emplace<Quad>(5, 5, 5).visible = false;
    first.bringToFront();
    {
        Quad passing(5, 5, 6);
        // The children are 4, 2, 3, 5, 1 from back to front, so index 1 puts the 6 right after the
        // 4. At the end of the block the quad is destroyed and must take itself off the stage.
        stage.addChildAt(passing, 1);
        EXPECT_EQ(drawnColors(), (std::vector<Color>{4, 6, 3, 1}));
    }
    EXPECT_EQ(drawnColors(), (std::vector<Color>{4, 3, 1}));
}

TEST_F(StageTest, MirrorsBeforeItTurnsAndPassesBothDown) {
    auto& layer = stage.emplace<Container>();
    layer.setScale(2);
    layer.setAlpha(0.5);
    auto& image = layer.emplace<Image>(Face, Point{20, 20});
    image.setPivot({5, 0});
    image.scaleX = -1;
    // Setting a width must keep the mirroring: the picture is 20 wide already, so scaleX stays at
    // -1.
    image.setWidth(20);
    image.rotation = Pi / 2;
    image.setAlpha(0.5);

    EXPECT_EQ(image.bounds(), (Rect{10, 5, 10, 20}));
    const DrawnQuad quad = drawn().at(0);
    // The corner (0, 0) is (-5, 0) from the pivot, mirrored to (5, 0), turned to (0, 5) and moved
    // to (20, 25); the layer's scale of 2 makes it (40, 50).
    EXPECT_EQ(quad.transform.apply(Point{}), (Point{40, 50}));
    EXPECT_EQ(quad.alpha, 0.25);
}

TEST_F(StageTest, AButtonTriggersOnlyForATouchThatBeginsAndEndsOnIt) {
    auto& button = stage.emplace<Button>(Face, Face);
    int triggers = 0;
    button.onTriggered = [&] { ++triggers; };

    drag({5, 5}, {50, 50});
    drag({50, 50}, {5, 5});
    EXPECT_EQ(triggers, 0);
    drag({5, 5}, {15, 5});
    EXPECT_EQ(triggers, 1);

    // The veil covers the stage in front of the button and takes the touch until it is made
    // untouchable.
    auto& veil = stage.emplace<Quad>(100, 100, White);
    drag({5, 5}, {5, 5});
    EXPECT_EQ(triggers, 1);

    veil.touchable = false;
    stage.dispatchTouch(0, TouchPhase::Began, {5, 5});
    EXPECT_TRUE(button.isDown());
    // A button that is switched off during a press must neither trigger nor stay down.
    button.touchable = false;
    stage.dispatchTouch(0, TouchPhase::Ended, {5, 5});
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(button.isDown());
}

TEST_F(StageTest, ATouchStillReachesTheStageWhenItsButtonDestroysThePanel) {
    auto panel = std::make_unique<Container>();
    stage.addChild(*panel);
    panel->emplace<Button>(Face, Face).onTriggered = [&] { panel.reset(); };
    int buttonEvents = 0;
    // All three phases count as on the button, even the last, although the panel and its button
    // may be gone by the time it is reported.
    const Listener<Touch> listener(stage.touched, [&](const Touch& touch) { buttonEvents += touch.isOnButton; });

    drag({5, 5}, {5, 5});

    EXPECT_FALSE(panel);
    EXPECT_EQ(buttonEvents, 3);
    EXPECT_TRUE(stage.touches().empty());
}

TEST(TextureAtlas, FindsPicturesByWholeNameAndClipsByPrefixInNameOrder) {
    const TextureAtlas atlas("", R"(<atlas><frame name="walk_b" x="2"/><frame name="walking" x="3"/>
                                           <frame name="walk_a" x="1"/></atlas>)");
    // The names are sorted, so walk_a comes first although it is last in the XML; "walking" lacks
    // the underscore and is no match.
    const auto walk = atlas.frames("walk_");
    ASSERT_EQ(walk.size(), 2U);
    EXPECT_EQ(walk[0].cell.x, 1);
    EXPECT_EQ(atlas.find("walk"), nullptr);
    EXPECT_THROW(atlas.frames("run_"), std::runtime_error);
}

}  // namespace
