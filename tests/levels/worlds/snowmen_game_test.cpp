#include <algorithm>
#include <string>

#include "levels/cutscenes/snowmen_cutscene.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "support/script_test.hpp"

namespace {

constexpr double FloorY = 7 * TileSize;
constexpr double FirstSnowmanX = 512;
constexpr double SnowmanSpacing = 96;

class SnowmenGameTest : public ScriptTest {
protected:
    /// A field with the pot, and a snowman with each face beyond it. `early` stands them all left of the show instead.
    void startField(bool early = false) {
        TestLayout layout = TestLayout::flat(110);
        layout.add({"PotScript", "", 392, FloorY - 24});
        for (int face = 1; face <= SnowmenCutscene::Faces; ++face) {
            const double x = early ? 80 + 16 * face : FirstSnowmanX + SnowmanSpacing * (face - 1);
            layout.add({"SnowmanMinigameScript", "face_" + std::to_string(face), x, FloorY - 16});
        }
        startScriptsOf(52, layout);
    }

    std::vector<BlownDecoration*> snowmen() const {
        return level->decorationsManager->blowables(DecorationType::SnowmanMinigame);
    }

    /// Lets the show play to its end, and gives the snowmen that it asked for.
    std::vector<BlownDecoration*> watchShow() {
        hold(RIGHT);
        stepUntil([&] { return level->isInCutscene(); });
        release(RIGHT);
        stepUntil([&] { return level->isPlaying() && !level->isInputBlocked(); });
        std::vector<BlownDecoration*> asked;
        std::ranges::copy_if(snowmen(), std::back_inserter(asked), &BlownDecoration::isCorrect);
        return asked;
    }

    /// Runs through that snowman of the field, and comes to a stop short of the first.
    void bowl(const BlownDecoration& snowman) {
        placeHero(FirstSnowmanX + SnowmanSpacing * (snowman.face - 1) - 64, FloorY - 16);
        run(RIGHT);
        stepUntil([&] { return snowman.isBlown(); }, 120);
        release(RIGHT);
        placeHero(FirstSnowmanX - 80, FloorY - 16);
        stepUntil(HeroState::Standing, 120);
    }

    BellItem* bell() const { return level->itemsManager->items.last<BellItem>(); }
};

TEST_F(SnowmenGameTest, TheFourFacesFromThePotEarnTheBell) {
    startField();
    const std::vector<BlownDecoration*> asked = watchShow();
    ASSERT_EQ(asked.size(), 4u);
    for (BlownDecoration* snowman : asked) {
        EXPECT_EQ(bell(), nullptr);
        bowl(*snowman);
    }
    ASSERT_NE(bell(), nullptr);
    EXPECT_EQ(timesPlayed("error"), 0);
    stepUntil([&] { return bell() == nullptr; });
    EXPECT_TRUE(Utils.isItemCollected(0));
}

TEST_F(SnowmenGameTest, OneWrongSnowmanAmongTheFirstFourLosesTheBellForTheVisit) {
    startField();
    const std::vector<BlownDecoration*> asked = watchShow();
    const std::vector<BlownDecoration*> all = snowmen();
    bowl(**std::ranges::find_if(all, [](const BlownDecoration* snowman) { return !snowman->isCorrect; }));
    for (int count = 0; count < 3; ++count) bowl(*asked[count]);
    EXPECT_EQ(timesPlayed("error"), 1);
    bowl(*asked[3]);
    step(120);
    EXPECT_EQ(bell(), nullptr);
    EXPECT_EQ(timesPlayed("error"), 1);
}

TEST_F(SnowmenGameTest, SnowmenBowledOverBeforeTheShowAreJudgedByTheirFaces) {
    startField(true);
    run(RIGHT);
    stepUntil([&] { return std::ranges::all_of(snowmen(), &BlownDecoration::isBlown); }, 300);
    const std::vector<BlownDecoration*> asked = watchShow();
    EXPECT_EQ(asked.size(), 4u);
    // All eight are down, so the game is decided at once, and lost.
    EXPECT_EQ(timesPlayed("error"), 1);
    EXPECT_EQ(bell(), nullptr);
}

TEST_F(SnowmenGameTest, EachFaceTakesSeventyUpdatesAfterTheShakeOfThePot) {
    for (const bool startsOnTheMark : {false, true}) {
        startField();
        walkIntoCutscene();
        // A cat whose centre is just on the mark still takes a step: the walk ends only once it is past.
        if (startsOnTheMark) placeHero(SnowmenCutscene::ShowCentre - hero().WIDTH / 2, hero().yPos);
        int walked = 0;
        std::vector<int> sounds;
        const int last = playCutscene([&](int update) {
            if (!walked && !level->rightPressed) walked = update;
            if (timesPlayed("red_platform") > std::ssize(sounds)) sounds.push_back(update - walked);
        });
        EXPECT_EQ(hero().centre().x, SnowmenCutscene::ShowCentre);
        if (startsOnTheMark) {
            EXPECT_GT(walked, 1);
        }
        // The pot's shake sounds first; each rise sounds in its first update.
        ASSERT_GE(sounds.size(), 4u);
        EXPECT_EQ(std::vector(sounds.end() - 4, sounds.end()), (std::vector{152, 222, 292, 362}));
        EXPECT_EQ(last - walked, 432);
    }
}

}  // namespace
