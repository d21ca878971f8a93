/*
 * Drives the world map through a whole Game: a test writes progress into Utils.Slot, visit()
 * starts a fresh game on the map, and frames, taps and drags follow. Two lists in the slot steer
 * the reveals: a level set in levelSeqUnlocked but not yet in levelUnlocked has its reveal still
 * to come, and a reveal that plays to its end sets the second. Progress must therefore be in place
 * before visit() is called. The coin tests do without a game and build MapCoins on queued random
 * numbers instead.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

#include "game.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/map/cutscenes/reveal_table.hpp"
#include "interfaces/map/decorations/decoration_table.hpp"
#include "interfaces/map/map_balloons.hpp"
#include "interfaces/map/map_coins.hpp"
#include "interfaces/map/map_loader.hpp"
#include "interfaces/map/map_particles.hpp"
#include "interfaces/map/world_map.hpp"
#include "states/level_state.hpp"
#include "states/map_state.hpp"
#include "support/game_test.hpp"
#include "support/screen_of_size.hpp"

namespace {

using State = WorldMap::State;

/// Stays open until the back key, or a test, ends it.
struct PlainPanel : Panel {
    void popUp() override {}
    void update() override {}
    void backButtonAndroid() override { GET_OUT_FLAG = true; }
};

class WorldMapTest : public GameTest {
protected:
    // Marks the first levels as both earned and shown, so that no reveal is due for them. Level n
    // has index n - 1: revealUpTo(2) sets entries 0 and 1.
    void revealUpTo(int level) {
        std::fill_n(Utils.Slot.levelSeqUnlocked.begin(), level, true);
        std::fill_n(Utils.Slot.levelUnlocked.begin(), level, true);
    }
    // Leaves levelUnlocked alone, and this difference is what makes the next visit play the
    // level's reveal.
    void earn(int level) { Utils.Slot.levelSeqUnlocked[level - 1] = true; }

    void visit() {
        // The old game ends before the effects are cleared, so that timesPlayed() counts the
        // sounds of the new visit alone.
        game.reset();
        platform.audio.effects.clear();
        // Whatever panel the map asks for, it gets a PlainPanel, so a test can end it by its flags
        // or the back key.
        game.emplace(std::make_unique<MapState>([](MapPanel) { return std::make_unique<PlainPanel>(); }));
    }
    void run(int frames) { step(*game, frames); }
    int runReveal() {
        return stepUntil([this] { return map().state() == State::Normal; }, *game);
    }

    // Valid only while the map is the game's screen, because the pointer is used without a check
    // for null.
    MapState& host() { return *game->screen<MapState>(); }
    WorldMap& map() { return host().worldMap(); }
    int cameraX() { return map().mapCamera.xPos(); }
    Point onScreen(Point mapPoint) {
        // Takes off the camera's corner first and scales afterwards. With the camera at (48, 0),
        // the map point (150, 100) lies at (102, 100) before scaling.
        return (mapPoint - Point{1.0 * cameraX(), 1.0 * map().mapCamera.yPos()}) * Utils.GFX_SCALE;
    }
    void tapButton(int level) {
        platform.tap(onScreen(map().mapLevels.getLevelButtonCoordinates(level) + Point{16, 16}));
    }
    // A point on the top row of the screen, with x in unscaled pixels, from which the drags start.
    Point sky(double x) { return {x * Utils.GFX_SCALE, 0}; }

    void expectDecorationsOf(int level, bool areThere) {
        for (const MapDecorationDef& def : mapDecorationTable()) {
            if (def.rule != onceRevealed(level)) continue;
            EXPECT_EQ(map().mapDecorations.has(def), areThere) << def.id;
        }
    }

    std::optional<Game> game;
};

TEST_F(WorldMapTest, ANewGameCrashesAndItsFirstButtonStartsLevelOne) {
    // A leftover value, which starting level one from the map has to replace.
    Utils.CurrentLevel = 7;
    visit();
    for (int shot = 0; shot < 12; ++shot) {
        run(17);
        screenshot("map_crash_" + std::to_string(10 + shot), 1);
        // Tapping on through the crash must neither repeat its sounds nor keep the reveal from
        // ending.
        tapButton(1);
    }
    runReveal();
    EXPECT_EQ(platform.audio.timesPlayed("map_explosion"), 1);
    EXPECT_EQ(platform.audio.timesPlayed("map_stomp"), 2);
    // The music starts on the 31st frame after the reveal: 30 frames pass without a track, and one
    // more brings it.
    run(30);
    EXPECT_TRUE(platform.audio.tracksStarted.empty());
    run(1);
    EXPECT_EQ(platform.audio.tracksStarted.size(), 1U);
    run(120);
    screenshot("map_new_game");

    tapButton(1);
    stepUntil([this] { return game->screen<LevelState>() != nullptr; }, *game);
    EXPECT_EQ(Utils.CurrentLevel, 1);
}

TEST_F(WorldMapTest, EveryRevealIsSavedAndLeavesItsRoadForTheNextVisit) {
    // The slot carries over from round to round, so the levels before this one are already
    // revealed and a single reveal is due.
    for (int level = 1; level <= LevelCount; ++level) {
        SCOPED_TRACE(level);
        earn(level);
        visit();
        ASSERT_EQ(map().state(), State::Cutscene);
        expectDecorationsOf(level, false);
        runReveal();
        expectDecorationsOf(level, true);
        const Image* shadow = map().mapLevels.getShadow(level);
        // A level without a shadow gives null here, which is as good as a hidden one.
        EXPECT_TRUE(!shadow || !shadow->visible);
        tapButton(level);
        EXPECT_EQ(map().levelIndex(), level);

        game.reset();
        restart();
        visit();
        // Normal at once, with the road in place, shows that the reveal outlived the restart and
        // is not due again.
        ASSERT_EQ(map().state(), State::Normal);
        expectDecorationsOf(level, true);
    }
}

TEST_F(WorldMapTest, TheLastingRoadLiesWhereTheRevealLaidIt) {
    // A few roads gain a plank, or move by some pixels, as they settle.
    constexpr double Slack = 6;
    const auto boxOf = [](const PieceDef& def) {
        MapPiece piece(def);
        // The bounds are relative to the node, so the piece's position is added to make boxes
        // comparable on the map.
        return piece.node().bounds().moved(def.position.x, def.position.y);
    };
    visit();
    // Level 1 is left out of this comparison, which begins with level 2.
    for (int level = 2; level <= LevelCount; ++level) {
        std::vector<Rect> lasting;
        for (const MapDecorationDef& def : mapDecorationTable()) {
            if (def.rule == onceRevealed(level)) std::ranges::transform(def.pieces, back_inserter(lasting), boxOf);
        }
        const auto expectToLast = [&](const PieceDef& def) {
            const Rect laid = boxOf(def);
            const auto holdsIt = [&](const Rect& box) {
                const Rect shared = box.intersection(laid);
                // Compares width plus height of the shared part with that of the laid piece. A 16
                // by 16 piece that settles 3 pixels across and 2 down shares 13 + 14 = 27, enough
                // for 32 - 6 = 26; at 4 and 3 it shares 25 and fails. A lasting box larger than
                // the piece passes too.
                return shared.width + shared.height >= laid.width + laid.height - Slack;
            };
            EXPECT_TRUE(std::ranges::any_of(lasting, holdsIt)) << level << ": " << laid.x << ", " << laid.y;
        };
        for (const RevealDef::Stretch& stretch : revealOf(level).road) {
            // A stretch repeats its first piece: a count of 3 puts pieces at no offset, one stride
            // and two strides.
            for (int i = 0; i < stretch.count; ++i) expectToLast(stretch.first.moved(stretch.stride * i));
        }
        for (const RevealDef::Prop& prop : revealOf(level).props) {
            // A prop that starts invisible is brought in by the reveal and so has to last; one
            // that is visible from the start is not held to that.
            if (prop.alphaAtStart == 0) expectToLast(prop.piece);
        }
    }
}

TEST_F(WorldMapTest, RevealsTakeTheirTimeAndMakeTheirSounds) {
    const struct {
        int level, frames, advances, explosions, stomps, splashes;
    } cases[]{
        {2, 60 + 80 + 49, 5, 0, 2, 0},       {6, 60 + 96 + 49, 6, 1, 2, 0},   {12, 60 + 32 + 49, 2, 0, 0, 1},
        {18, 60 + 80 + 21 + 49, 5, 1, 2, 0}, {21, 60 + 48 + 49, 2, 0, 2, 0},  {31, 60 + 112 + 49, 7, 0, 0, 1},
        {33, 60 + 136 + 49, 9, 0, 2, 0},     {34, 60 + 64 + 49, 3, 1, 2, 0},  {38, 120 + 32 + 49, 2, 0, 2, 0},
        {53, 60 + 80 + 49, 5, 0, 0, 1},      {54, 100 + 64 + 49, 4, 0, 2, 0},
    };
    // Set explicitly, as the frame totals in the table count on it: level 2 takes 60 + 80 + 49 =
    // 189 frames.
    Utils.CutsceneDelayTime = 60;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        // The cases rise in level, so filling up to the one before leaves just this level's reveal
        // due.
        revealUpTo(expected.level - 1);
        earn(expected.level);
        visit();
        EXPECT_EQ(runReveal(), expected.frames);
        EXPECT_EQ(platform.audio.timesPlayed("map_advance"), expected.advances);
        EXPECT_EQ(platform.audio.timesPlayed("map_explosion"), expected.explosions);
        EXPECT_EQ(platform.audio.timesPlayed("map_stomp"), expected.stomps);
        EXPECT_EQ(platform.audio.timesPlayed("water"), expected.splashes);
    }
}

TEST_F(WorldMapTest, OneRevealPlaysInAVisitAndOneThatIsLeftPlaysAgain) {
    revealUpTo(2);
    earn(50);
    earn(3);
    visit();
    // This flag opens no panel during 150 frames of the reveal, whereas the back key does bring
    // one up.
    Utils.CheckPause = true;
    run(150);
    EXPECT_EQ(host().panel(), nullptr);
    platform.pressBack();
    run(300);
    ASSERT_NE(host().panel(), nullptr);
    // Over 400 frames have passed, longer than the reveals timed above, yet level 3 is not marked:
    // the back key cut its reveal short.
    EXPECT_FALSE(Utils.Slot.levelUnlocked[2]);
    // Stands in for a player who chooses to quit: the result is set together with the flag that
    // ends the panel.
    host().panel()->result.QUIT_FLAG = host().panel()->GET_OUT_FLAG = true;
    run(1);
    EXPECT_EQ(host().choice, MapState::QuitToTitle);

    visit();
    runReveal();
    run(600);
    EXPECT_TRUE(Utils.Slot.levelUnlocked[2]);
    // The 600 extra frames give level 50 time to start as well, but it has to wait for another
    // visit.
    EXPECT_FALSE(Utils.Slot.levelUnlocked[49]);
}

TEST_F(WorldMapTest, TheViewFollowsADragGlidesOnAndSpringsBackFromTheEnds) {
    revealUpTo(9);
    visit();
    run(30);
    platform.touchDown(sky(200));
    platform.touchMove(sky(120));
    run(2);
    // The view starts at 48 and trails the finger: of the 80 pixels dragged it has covered 60
    // after two frames. Once released, it glides another 299.
    EXPECT_EQ(cameraX(), 48 + 60);
    platform.touchUp(sky(120));
    run(120);
    EXPECT_EQ(cameraX(), 48 + 60 + 299);

    tapButton(8);
    visit();
    EXPECT_EQ(cameraX(), 48 + 60 + 299);

    // Either way the pull can hold the view 48 pixels beyond its resting place: 2791 against 2743
    // at the far end, 0 against 48 at the near one.
    for (const auto [pull, limit, rest] : {std::array{-9000, 3176 - 385, 3128 - 385}, std::array{9000, 0, 48}}) {
        run(30);
        platform.touchDown(sky(200));
        platform.touchMove(sky(200 + pull));
        run(10);
        EXPECT_EQ(cameraX(), limit);
        // Ends the drag by cancelling the touch, not by lifting the finger; the view has to spring
        // back all the same.
        stage.cancelTouches();
        run(120);
        EXPECT_NEAR(cameraX(), rest, 1);
    }
}

TEST_F(WorldMapTest, AShortViewScrollsUpAndDownToEveryButtonAndComesBackToTheLastOne) {
    revealUpTo(LevelCount);
    const auto yOf = [this](int level) { return map().mapLevels.getLevelButtonCoordinates(level).y; };
    const auto isInView = [this](double y) {
        // With the camera at 60, a button at y 50 has its top at -10 and counts as out of view.
        const double top = y - map().mapCamera.yPos();
        return top >= 0 && top + MapLevels::ButtonSize <= Utils.HEIGHT;
    };
    const auto dragUpOrDown = [this](double pull) {
        platform.touchDown(sky(200));
        // The pull is in screen pixels and is not scaled here, so callers who think in map pixels
        // multiply it themselves.
        platform.touchMove(sky(200) + Point{0, pull});
        run(10);
        platform.touchUp(sky(200) + Point{0, pull});
        run(60);
    };

    visit();
    run(30);
    dragUpOrDown(-400);
    EXPECT_EQ(map().mapCamera.yPos(), 60);

    const ScreenOfSize phone(2532, 1170);
    ASSERT_LT(Utils.HEIGHT, 216);
    for (int level = 1; level <= LevelCount; ++level) {
        SCOPED_TRACE(level);
        Utils.CurrentLevel = 1;
        visit();
        run(30);
        // Puts the button halfway across the screen, so that the drags below have only the height
        // left to find.
        map().mapCamera.setXPos(map().mapLevels.getLevelButtonCoordinates(level).x + 16 - Utils.WIDTH / 2.0);
        run(1);
        for (int drags = 0; drags < 4 && !isInView(yOf(level)); ++drags) {
            // Pulling the finger down moves the view up, hence the positive pull for a button
            // above the view.
            dragUpOrDown((yOf(level) < map().mapCamera.yPos() ? 40 : -40) * Utils.GFX_SCALE);
        }
        ASSERT_TRUE(isInView(yOf(level)));
        tapButton(level);
        EXPECT_EQ(map().levelIndex(), level);

        Utils.CurrentLevel = level;
        visit();
        EXPECT_TRUE(isInView(yOf(level)));
    }
}

TEST_F(WorldMapTest, ACoinIsWorthOneAndCannotBeTappedThroughAPanel) {
    revealUpTo(48);
    visit();
    run(30);
    ASSERT_FALSE(map().mapCoins.all().empty());
    const std::size_t coins = map().mapCoins.all().size();
    // Copied out, because the same spot is tapped again after the coin has left the list.
    const Point coin = map().mapCoins.all().front().position;
    // Shows the coin 150 pixels from the left edge, but keeps the view from going below 48: a coin
    // at x 100 then lies at 52.
    map().mapCamera.setXPos(std::max(48.0, coin.x - 150));
    platform.pressBack();
    run(1);
    platform.tap(onScreen(coin));
    EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_COIN], 0);

    platform.pressBack();
    run(1);
    platform.tap(onScreen(coin));
    platform.tap(onScreen(coin));
    run(1);
    EXPECT_EQ(map().mapCoins.all().size(), coins - 1);
    // Loads the slot anew, so the count below comes from what was saved and not from memory.
    SaveManager::LoadSlot();
    EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_COIN], 1);
}

/// Where the coins of one visit lie, chosen from the loader's spots.
std::vector<Point> coinsLaidBy(const MapLoader& loader) {
    Container top;
    // Must point to a container for as long as the coins live. The inner block ends their life
    // before the pointer is cleared and before the particles and the container go.
    Utils.topWorld = &top;
    MapParticlesManager particles;
    std::vector<Point> placed;
    {
        const MapCoins coins(loader, particles);
        for (const MapCoin& coin : coins.all()) placed.push_back(coin.position);
    }
    Utils.topWorld = nullptr;
    return placed;
}

TEST_F(WorldMapTest, ASpotOfADrawnLevelHoldsACoinWhenItsDrawIsOverThreeQuarters) {
    earn(5);
    MapLoader loader;
    for (const double x : {100, 200, 300}) loader.mapCoins.push_back({5, {x, 150}});
    // Level 5 is drawn; then the three spots draw in turn, and a coin draws the wait for its first glint.
    platform.device.queueRandom({0, 0.9, 0.5, 0.75, 0.1});
    EXPECT_EQ(coinsLaidBy(loader), (std::vector<Point>{{100, 150}}));
}

TEST_F(WorldMapTest, ALevelDrawnTwiceIsDrawnAgainFromAllTheSpots) {
    earn(5);
    earn(6);
    MapLoader loader;
    for (const auto& [level, x] : {std::pair{5, 100.0}, {5, 200.0}, {6, 300.0}, {6, 400.0}}) {
        loader.mapCoins.push_back({level, {x, 150}});
    }
    // Two levels are wanted: level 5, level 5 again, then the last spot's level 6; then the four spots draw in turn,
    // and the coin draws the wait for its first glint.
    platform.device.queueRandom({0, 0.1, 0.9, 0.2, 0.2, 0.2, 0.9, 0.5});
    EXPECT_EQ(coinsLaidBy(loader), (std::vector<Point>{{400, 150}}));
}

TEST_F(WorldMapTest, ALostContextClosesTheShopAndPausesALittleLater) {
    revealUpTo(1);
    visit();
    run(30);
    platform.tap(Point{Utils.WIDTH - 45.0, 15} * Utils.GFX_SCALE);
    run(1);
    ASSERT_TRUE(Utils.ShopOn);
    stage.contextRestored.emit();
    // The pause comes on the twentieth frame after the context returns, and until then no panel
    // may be on.
    run(19);
    EXPECT_FALSE(Utils.isPanelOn());
    run(1);
    EXPECT_TRUE(Utils.PauseOn);
    EXPECT_NE(host().panel(), nullptr);
}

TEST_F(WorldMapTest, TheLastWorldIsFinishedByItsLastLevelAndNotByASecretOne) {
    revealUpTo(LevelCount);
    EXPECT_TRUE(MapTimeRecord::isWorldFinished(5));
    EXPECT_FALSE(MapTimeRecord::isWorldFinished(6));
    // The entry one past the last level is what shows the last level finished, so the list has to
    // hold more than LevelCount entries.
    Utils.Slot.levelSeqUnlocked[LevelCount] = true;
    EXPECT_TRUE(MapTimeRecord::isWorldFinished(6));
}

}  // namespace
