#include "playtest/lockup.hpp"

#include <gmock/gmock.h>

#include "levels/cutscenes/sequence_cutscene.hpp"
#include "levels/level.hpp"
#include "playtest/fresh_assets.hpp"
#include "playtest/hands.hpp"
#include "playtest/moves.hpp"
#include "playtest/options.hpp"
#include "playtest/session.hpp"
#include "utils.hpp"

namespace {

using namespace playtest;
using testing::HasSubstr;

constexpr int Minute = 60 * FramesPerSecond;

/// Holds the controls until a test lets them go, or for ever: opening the shop again as soon as it closes, or
/// waiting on nothing.
class HoldingCutscene : public SequenceCutscene {
public:
    HoldingCutscene(Level& level, bool reopensShop) : SequenceCutscene(level) {
        if (!reopensShop) until([] { return false; });
        for (int opening = 0; reopensShop && opening < 1000; ++opening) {
            then([] { Utils.ShopOn = true; });
            until([] { return !Utils.ShopOn; });
        }
    }
};

/// The obstacle course beside this file, with the lock-up test looking on, as the monkey has it.
class Watched {
public:
    Watched() {
        session.afterFrame = [this] { lockup.observe(session); };
        session.enterLevel(levelNumberOf("TestMap"));
        while (!session.hasLevelBegun() || session.currentLevel().isInputBlocked()) session.step();
    }

    struct Outcome {
        std::optional<std::string> fault;
        bool hasLeft = false;
    };

    /// Lets `player` act until the controls are back, and leaves once the lock-up test suspects one.
    Outcome playOut(const std::function<void(Moves&, Hands&)>& player) {
        Outcome outcome;
        const int end = session.frame() + 5 * Minute;
        while (session.frame() < end) {
            outcome.fault = lockup.fault();
            const Level& level = session.currentLevel();
            if (outcome.fault || (!level.isInputBlocked() && !Utils.isPanelOn())) return outcome;
            outcome.hasLeft = outcome.hasLeft || lockup.isSuspected();
            lockup.isSuspected() ? lockup.leave(session, hands) : player(moves, hands);
        }
        outcome.fault = "still going after five minutes";
        return outcome;
    }

    Options options;
    FreshAssets assets{std::filesystem::path(ASSETS_SOURCE_DIR).parent_path() / "tests" / "playtest"};
    Session session{assets, options};
    Hands hands{session, options};
    Moves moves{session, hands};
    Lockup lockup;
};

/// Opens a helper's page in the shop and steps back to the list, which never closes the shop.
void browseShop(Moves& moves, Hands& hands) {
    moves.click("0");
    hands.wait(30);
    hands.pressBack();
    hands.wait(30);
}

TEST(Lockup, LetsAPlayerWhoKeepsBrowsingTheShopLeaveIt) {
    Watched watched;
    Utils.ShopOn = true;

    const Watched::Outcome outcome = watched.playOut(browseShop);
    EXPECT_EQ(outcome.fault, std::nullopt);
    // It did browse for as long as the lock-up test waits, and then left by the back key.
    EXPECT_TRUE(outcome.hasLeft);
    EXPECT_FALSE(Utils.ShopOn);
}

TEST(Lockup, TellsControlsThatLeavingDoesNotBringBack) {
    for (const bool reopensShop : {true, false}) {
        Watched watched;
        Level& level = watched.session.currentLevel();
        level.startCutscene(std::make_unique<HoldingCutscene>(level, reopensShop));
        const int start = watched.session.frame();

        const auto [fault, hasLeft] = watched.playOut([](Moves& moves, Hands& hands) {
            Utils.ShopOn ? browseShop(moves, hands) : (hands.tapScreen(), hands.wait(30));
        });

        EXPECT_TRUE(hasLeft) << reopensShop;
        EXPECT_THAT(fault, testing::Optional(HasSubstr("the controls have not come back for two minutes")))
            << reopensShop;
        EXPECT_LT(watched.session.frame() - start, 3 * Minute) << reopensShop;
    }
}

}  // namespace
