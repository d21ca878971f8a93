/*
 * Plays the mud minigame from the walk into its cutscene to the taking of a prize, then tests the
 * camera that frames it. The fixture builds the level and steps it until the cutscene starts; the
 * tests read the stacks from that cutscene, let it finish, and look for prizes at the same stacks
 * in the items manager. The stack positions in MudCutscene link the two halves. Game state in
 * Utils outlives a level, so a test that counts coins or bells clears it before starting again.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "levels/cameras/world6_cameras.hpp"
#include "levels/cutscenes/cutscenes_manager.hpp"
#include "levels/cutscenes/mud_cutscene.hpp"
#include "levels/items/coins.hpp"
#include "levels/items/collectibles.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level_data.hpp"
#include "support/area_camera_test.hpp"
#include "utils.hpp"

namespace {

/// The mud game on a plain floor with its top at y 416: a loose coin on the way, and the islander by the stacks.
class MudGameTest : public ScriptTest {
protected:
    static constexpr double LooseCoinX = 144;

    // Returns with the cutscene already running. The cast is to a reference, so a cutscene of
    // another type throws here instead of handing a null to the test.
    MudCutscene& start(bool withIslander = true) {
        Utils.CurrentLevel = 54;
        std::vector<std::string> rows(26, std::string(48, '.'));
        // Tiles are 16 wide, so the 26 rows above the floor put its top at 26 * 16 = 416, and the
        // cat starts at x 64, left of the loose coin.
        rows[25][4] = 'C';
        rows.push_back(std::string(48, '#'));
        rows.push_back(std::string(48, '#'));
        TestLayout drawing(rows);
        drawing.add({"CoinScript", "", LooseCoinX, 392});
        if (withIslander) drawing.add({"RedIslanderScript1", "islander_7", 520, 400});
        startPlan(drawing, planOf(54));
        walkIntoCutscene();
        return dynamic_cast<MudCutscene&>(*level->cutscenesManager->getCurrentCutscene());
    }

    const SlotList<Item>& items() const { return level->itemsManager->items; }

    /// The prize at a stack, if it is still there.
    const Item* prizeAt(std::size_t stack) const {
        // A prize is matched by its left edge, half an item left of the stack's centre. The match
        // is exact, so a prize that drifted sideways would count as gone.
        for (const Item* item : items().all<Item>()) {
            if (item->xPos == MudCutscene::StackXs[stack] - Item::Size / 2) return item;
        }
        return nullptr;
    }
};

TEST_F(MudGameTest, TheBellLiesWhereTheNamedStackSank) {
    for (int game = 0; game < 6; ++game) {
        const MudCutscene& show = start();
        // Heights and choice are copied while the cutscene runs, so the checks after it has played
        // out do not need the cutscene object.
        const auto heights = show.heights();
        const int chosen = show.chosenStack();
        // A set drops duplicates, so equal sizes mean that no two stacks sank to the same height.
        EXPECT_EQ(std::set(heights.begin(), heights.end()).size(), heights.size());
        EXPECT_GE(std::ranges::min(heights), MudCutscene::LowestStack);
        EXPECT_LE(std::ranges::max(heights), MudCutscene::HighestStack);
        readCutscene();

        // The view is walled in on the stacks, and the cat stands in their middle.
        EXPECT_EQ(camera().LEFT_MARGIN, MudCutscene::ShowMiddle - camera().HALF_WIDTH);
        EXPECT_EQ(hero().centre().x, MudCutscene::ShowMiddle);
        for (std::size_t stack = 0; stack < MudCutscene::StackXs.size(); ++stack) {
            const Item* prize = prizeAt(stack);
            ASSERT_NE(prize, nullptr);
            const bool isBell = std::cmp_equal(stack, chosen);
            EXPECT_EQ(dynamic_cast<const BellItem*>(prize) != nullptr, isBell);
            // The bell rests on the floor, 416 - 16 = 400, while a coin hangs one tile higher.
            EXPECT_EQ(prize->yPos, isBell ? 400 : 384);
        }
    }
}

TEST_F(MudGameTest, TheFirstPrizeTakenEndsTheGameButAnEarlierCoinDoesNot) {
    for (const bool takesBell : {true, false}) {
        // Both values carry over from the first round; without the reset the second would start
        // with the bell and coin already won.
        Utils.Slot.gameVariables[GameSlot::VARIABLE_COINS] = 0;
        Utils.PlayerItems = 0;
        start();
        readCutscene();
        // The loose coin, taken on the way in, left an empty place in the list long before the prizes came.
        EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_COINS], 1);
        std::size_t taken = 0;
        while ((dynamic_cast<const BellItem*>(prizeAt(taken)) != nullptr) != takesBell) ++taken;

        // At y 400 the cat stands on the floor under the prize, and the 90 updates leave time for
        // the other prizes to go too.
        placeHero(prizeAt(taken)->xPos, 400);
        step(90);
        for (std::size_t stack = 0; stack < MudCutscene::StackXs.size(); ++stack) EXPECT_EQ(prizeAt(stack), nullptr);
        EXPECT_EQ((Utils.PlayerItems & 1) != 0, takesBell);
        // The loose coin makes the count 1, so a coin from a stack brings it to 2 and the bell
        // leaves it alone.
        EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_COINS], takesBell ? 1 : 2);
        EXPECT_EQ(camera().RIGHT_MARGIN, level->levelData->RIGHT_MARGIN);

        hold(RIGHT);
        stepUntil([&] { return hero().xPos > 700; });
        EXPECT_TRUE(camera().getCameraRect().contains(hero().position()));
    }
}

TEST_F(MudGameTest, TheBalloonFadesInAndOutAStepEveryFifthUpdate) {
    const Handle<const MudCutscene> show = &start();
    // Counted from the update in which the last stack stops.
    int sunk = 0;
    double alpha = 0;
    std::vector<int> fades;
    std::vector<double> alphas;
    const int last = playCutscene([&](int update) {
        // Zero stands for not yet sunk. This is set before the fade check below, so a fade in the
        // same update would count as 0.
        if (!sunk && timesPlayed("red_platform") > 0) sunk = update;
        if (show && show->balloonAlpha() != alpha) {
            fades.push_back(update - sunk);
            alphas.push_back(alpha = show->balloonAlpha());
        }
    });
    // Fading in adds 0.3 a step and is capped at 1.0 on the fourth; fading out takes 0.5 a step,
    // so two steps five updates apart empty it. The cutscene ends one update later, at 90.
    EXPECT_EQ(fades, (std::vector{5, 10, 15, 20, 84, 89}));
    EXPECT_THAT(alphas, testing::Pointwise(testing::DoubleNear(1e-9), std::vector{0.3, 0.6, 0.9, 1.0, 0.5, 0.0}));
    EXPECT_EQ(last - sunk, 90);
}

TEST_F(MudGameTest, WithoutTheIslanderThePrizesComeAllTheSame) {
    start(false);
    readCutscene();
    EXPECT_NE(items().last<BellItem>(), nullptr);
    // The loose coin was picked up on the way in, so these three are the prizes that lie beside
    // the bell.
    EXPECT_EQ(items().all<CoinItem>().size(), 3u);
}

using MudCameraTest = AreaCameraTest;

TEST_F(MudCameraTest, ComesDownFromTheTopAndTakesItsCuesOnlyInOrder) {
    AreaCamera& view = startWith<Level6_9Camera>(80, 28);
    watch(300, 400, 1);
    EXPECT_LT(view.y + view.HEIGHT, 416);
    // Too early, a release does nothing; the show then holds the view on the pools for good.
    view.cue(CameraCue::Uncenter);
    watch(300, 400, 60);
    EXPECT_EQ(view.y + view.HEIGHT, 416);
    view.cue(CameraCue::Center);
    watch(900, 400, 200);
    EXPECT_EQ(view.x, 440 - view.HALF_WIDTH);

    // The second run gives the cues in order: after the pan has settled, the release leaves the
    // left margin at the show's left edge but lets the view follow the cat to the right.
    AreaCamera& again = startWith<Level6_9Camera>(80, 28);
    watch(300, 400, 60);
    again.cue(CameraCue::Center);
    watch(440, 400, 200);
    again.cue(CameraCue::Uncenter);
    watch(440, 400, 1);
    EXPECT_EQ(again.LEFT_MARGIN, 440 - again.HALF_WIDTH);
    watch(1000, 400);
    EXPECT_TRUE(again.getCameraRect().contains(hero().position()));
}

}  // namespace
