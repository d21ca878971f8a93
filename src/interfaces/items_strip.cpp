/*
 * Compares the collected items with those of the last update and takes a new one through four
 * states: outside, sliding in, showing and sliding out. The functions set for the states prepare
 * the slide or the frame count, and update then carries the current state on until it performs
 * End. The row is updated in every state, since its clips play only through that.
 */
#include "interfaces/items_strip.hpp"

#include "sound_system.hpp"
#include "sprites/hud/hud_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Outside{"IS_OUTSIDE_STATE"};
constexpr State GettingIn{"IS_GETTING_IN_STATE"};
constexpr State ShowItem{"SHOW_ITEM_STATE"};
constexpr State GettingOut{"IS_GETTING_OUT_STATE"};
constexpr Action ItemCollected{"ITEM_COLLECTED_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr double ShareOfScreen = 0.9;
constexpr int TopGap = 4;
/// The item has its own moment in the level first.
constexpr int WaitFrames = 31;
constexpr double SlideSeconds = 0.25;
constexpr int ShowFrames = 93;

}  // namespace

ItemsStrip::ItemsStrip()
    : row(truncToInt(Utils.WIDTH * ShareOfScreen)),
      shownY(truncToInt(row.height() * 0.5 + TopGap)),
      seenItems(Utils.PlayerItems) {
    addChild(row);
    // With a row 30 high, shownY is 15 + 4 = 19. Shown, the row begins 4 below the edge, and at
    // -19 it ends 4 above it.
    setPosition(Utils.WIDTH / 2, -shownY);

    // ItemCollected has a rule only from Outside, and the other states move on by End alone.
    stateMachine.setRules({
        {Outside, ItemCollected, GettingIn},
        {GettingIn, End, ShowItem},
        {ShowItem, End, GettingOut},
        {GettingOut, End, Outside},
    });
    stateMachine.setFunctionToState(GettingIn, [this] { startSlide(-shownY, shownY); });
    stateMachine.setFunctionToState(ShowItem, [this] { framesInState = 0; });
    stateMachine.setFunctionToState(GettingOut, [this] { startSlide(shownY, -shownY); });
    stateMachine.setState(Outside);
}

void ItemsStrip::update() {
    watchForPickUps();
    if (stateMachine.isIn(GettingIn)) {
        // The slide takes its first step on the 32nd update of this state.
        if (++framesInState > WaitFrames) stepSlide();
    } else if (stateMachine.isIn(ShowItem)) {
        updateShowing();
    } else if (stateMachine.isIn(GettingOut)) {
        stepSlide();
    }
    row.update();
}

void ItemsStrip::watchForPickUps() {
    for (int slot = 0; slot < row.count(); ++slot) {
        const bool isNew = Utils.isItemCollected(slot) && (seenItems & itemBit(slot)) == 0;
        if (!isNew || LevelItems::HasItemBeenGot(slot)) continue;
        item_index = slot;
        stateMachine.performAction(ItemCollected);
    }
    // This has to follow the loop, which would otherwise find nothing new.
    seenItems = Utils.PlayerItems;
}

void ItemsStrip::startSlide(int from, int to) {
    framesInState = 0;
    slide = Slide(from, to, SlideSeconds, Easings::easeOutSine);
}

void ItemsStrip::stepSlide() {
    y = truncToInt(slide.step());
    if (slide.isOver()) stateMachine.performAction(End);
}

void ItemsStrip::updateShowing() {
    // The clip and its sound must start just once, so only the first frame of the state sets them
    // off.
    if (++framesInState == 1) {
        SoundSystem::PlaySound("hud_item_collected");
        row.show(item_index, ItemHudClip::Get);
    }
    if (framesInState == ShowFrames) stateMachine.performAction(End);
}
