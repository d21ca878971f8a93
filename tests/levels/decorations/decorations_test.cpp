/*
 * Places props in small levels, lets the cat run, walk or pound near them, and checks what the
 * decorations manager, the particle managers and the drawn sprites show afterwards. The cases
 * about blowing start with one prop at x 160, send the cat right and step the game until it is
 * past. A new start brings a new level, so sprites and decorations found before it must not be
 * read after it. The slot's variables live on across starts, and the snowman case relies on that.
 */
#include <set>

#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decoration_kinds.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/layout_symbols.hpp"
#include "support/level_test.hpp"
#include "support/particles.hpp"

namespace {

// With cells of 16 pixels the floor lies at y 112, so the default height of 16 puts a prop at y 96
// and the candle's 24 puts it at 88.
constexpr double FloorY = 7 * TileSize;

class DecorationsTest : public LevelTest {
protected:
    /// Stands a prop on the floor, some way ahead of the cat.
    void startWith(const std::string& symbol, double height = 16) {
        start(TestLayout::flat().add({symbol, "prop_5", 160, FloorY - height}));
    }
    // Steps until the cat is more than 16 pixels beyond the prop's x of 160. The caller must have
    // it moving right already, by `run` or `hold`, or the wait has nothing to end it.
    void passProp() {
        stepUntil([&] { return hero().xPos > 176; });
        release(RIGHT);
    }
    int countBlown(DecorationType type) const { return level->decorationsManager->countBlown(type); }

    // Searches the direct children of the top world. A later match replaces an earlier one, so the
    // last visible sprite of that row is returned, and null means that none is shown.
    static GameSprite* shown(const SpriteDef& row) {
        GameSprite* found = nullptr;
        Utils.topWorld->forEachChild([&](Node& child) {
            auto* sprite = dynamic_cast<GameSprite*>(&child);
            if (sprite && sprite->is(row) && sprite->visible) found = sprite;
        });
        return found;
    }
};

TEST_F(DecorationsTest, EverySymbolMakesADecorationThatRuns) {
    TestLayout layout = TestLayout::flat();
    for (const auto& rule : DecorationSymbols) layout.add({std::string(rule.symbolClass), "", 100, 40});
    start(layout);
    level->headPound();
    step(400);
    // Equal sizes after 400 frames and a head pound mean that the table's symbols yield one
    // decoration apiece and that the list has not shrunk on the way.
    EXPECT_EQ(level->decorationsManager->decorations.size(), DecorationSymbols.size());
}

TEST_F(DecorationsTest, TheRunningCatBlowsAPropOverAndItsBitsFlyAhead) {
    using enum DecorationType;
    const struct {
        const char* symbol;
        DecorationType type;
        const SpriteDef& particle;
        const SpriteDef& remains;
        int clip;
        int picture;
    } cases[] = {
        {"DandelionFlowerScript", DandelionFlower, PollenParticleSprite, FlowerBaseDecorationSprite, 1, 1},
        {"CandleScript", Candle, CandleSmokeParticleSprite, CandleOffDecorationSprite, 1, 1},
        {"SandCastleScript", SandCastle, SandParticleSprite, SandCastleDecorationSprite, 1, 2},
        {"OutsideBone2Script", OutsideBone, BoneParticleSprite, OutsideBoneDecorationSprite, 1, 4},
        {"SnowmanScript", Snowman, SnowParticleSprite, SnowmanDecorationSprite, 2, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.symbol);
        startWith(row.symbol, row.type == Candle ? 24 : 16);
        run(RIGHT);
        passProp();
        screenshot(std::string("blown_") + row.symbol);

        EXPECT_EQ(countBlown(row.type), 1);
        EXPECT_EQ(timesPlayed(row.type == OutsideBone ? "bone" : "decoration_blown"), 1);
        const GameSprite* remains = shown(row.remains);
        // Null ends the whole test here, because the next two checks read through the pointer.
        ASSERT_TRUE(remains);
        EXPECT_EQ(remains->frame(), row.clip);
        EXPECT_EQ(remains->gfxHandleClip().frame(), row.picture);
        EXPECT_GT(particlesOf(*level->particlesManager, row.particle).at(0)->velocity.x, 0);
    }
}

TEST_F(DecorationsTest, TheWalkingCatBlowsNothing) {
    startWith("DandelionFlowerScript");
    hold(RIGHT);
    passProp();
    EXPECT_EQ(countBlown(DecorationType::DandelionFlower), 0);
}

TEST_F(DecorationsTest, OnlyTheFiftiethPlainSnowmanEarnsTheAchievement) {
    platform.gameServices.signedIn = Utils.IS_GOOGLE_GAMES_LOGGED = true;
    // The count starts at 48: the first plain snowman makes it 49, the minigame's leaves it there,
    // and the next plain one makes it 50. If the minigame's counted too, the second call would
    // already earn the achievement.
    int& snowmen = Utils.Slot.gameVariables[GameSlot::VARIABLE_SNOWMEN] = 48;
    const auto achievementsAfter = [&](const char* symbol) {
        startWith(symbol);
        run(RIGHT);
        passProp();
        return platform.gameServices.achievements.size();
    };
    EXPECT_EQ(achievementsAfter("SnowmanScript"), 0u);
    EXPECT_EQ(achievementsAfter("SnowmanMinigameScript"), 0u);
    // This reference belongs to the level of the second call, so its checks come before the next
    // call starts another.
    const BlownDecoration& player = *level->decorationsManager->blowables(DecorationType::SnowmanMinigame).at(0);
    EXPECT_TRUE(player.isBlown());
    EXPECT_EQ(player.face, 5);
    EXPECT_EQ(achievementsAfter("SnowmanScript"), 1u);
    // The next snowman is number 55, past the mark, and the total of achievements stays at one.
    snowmen = 54;
    EXPECT_EQ(achievementsAfter("SnowmanScript"), 1u);
}

TEST_F(DecorationsTest, HangingDewFallsAtAHeadPoundAndGrowsBackOutOfSight) {
    // A width of 100 cells leaves room to take the cat to x 1200, far from the dew. The `d` of -1
    // is what makes the dew hang.
    start(TestLayout::flat(100).add({.symbolClass = "DewScript", .x = 160, .y = 48, .d = -1}));
    level->headPound();
    stepUntil([] { return !shown(DewDecorationSprite); }, 10);
    EXPECT_EQ(particlesOf(*level->particlesManager, DewParticleSprite).size(), 1u);
    // As long as the cat stays near, even 200 frames do not bring the dew back.
    step(200);
    EXPECT_FALSE(shown(DewDecorationSprite));

    placeHero(1200, hero().yPos);
    step();
    level->headPound();
    // The dew has grown back, and a pound this far away does not shake it down: it stays shown for
    // longer than the 10 frames allowed for the fall above.
    for (int frame = 0; frame < 12; ++frame, step()) ASSERT_TRUE(shown(DewDecorationSprite));

    // Without `d` the dew stands on the floor, and the same pound leaves it there.
    startWith("DewScript");
    level->headPound();
    step(12);
    EXPECT_TRUE(shown(DewDecorationSprite));
}

TEST_F(DecorationsTest, AMirroredChimneySmokesFromItsOtherSide) {
    start(TestLayout::flat().add({.symbolClass = "ChimneyDecorationScript1", .x = 160, .y = 48, .a = -1}));
    const auto puffs = [&] { return particlesOf(*level->topParticlesManager, ChimneySmokeParticleSprite); };
    step();
    // The puff starts 6 pixels left of the chimney's x of 160 and 7 below its y of 48.
    EXPECT_EQ(puffs().at(0)->launch.at, (Point{154, 55}));
}

TEST_F(DecorationsTest, TheMinecartNeverGlintsTwiceInOnePlace) {
    startWith("MinecartDecoration1");
    const GameSprite& cart = *shown(MinecartDecorationSprite);
    std::vector<int> glows;
    while (glows.size() < 30) {
        stepUntil([&] { return !cart.isSelected(MinecartClip::Still); }, 30);
        glows.push_back(cart.frame());
        // Waiting for the still clip again keeps one glint from being noted twice, which would
        // look like a repeat.
        stepUntil([&] { return cart.isSelected(MinecartClip::Still); }, 30);
    }
    // No two neighbours in the list may be equal, while over 30 glints frames 2, 3 and 4 must all
    // turn up.
    EXPECT_EQ(std::ranges::adjacent_find(glows), glows.end());
    EXPECT_EQ(std::set(glows.begin(), glows.end()), (std::set{2, 3, 4}));
}

}  // namespace
