/*
 * Splits a text into pages, sizes one balloon to hold the largest of them, and leads it through
 * delay, growth, typing, waiting for a tap and shrinking. update() drives the steps that end by
 * themselves, asking isStateOver() and then performing End, while processInput() and
 * endRendering() bring in the outside events. The work of a step sits in the function tied to its
 * state, and page() follows `currentParagraph`. When it is finished the dialog only sets `dead`;
 * its owner has to collect it, and may reuse it through putAway() and then reopen().
 */
#include "interfaces/dialogs/dialog.hpp"

#include <algorithm>

#include "interfaces/buttons/text_button.hpp"
#include "interfaces/dialogs/balloon.hpp"
#include "interfaces/dialogs/paragraph.hpp"
#include "interfaces/dialogs/token.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "sprites/game_sprite.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr State Waiting{"IS_WAITING_STATE"};
constexpr State Appearing{"IS_BALLOON_APPEARING_STATE"};
constexpr State Rendering{"IS_RENDERING_PARAGRAPH_STATE"};
constexpr State QuickRendering{"IS_QUICK_RENDERING_STATE"};
constexpr State WaitingInput{"IS_WAITING_INPUT_STATE"};
constexpr State Evaluating{"IS_EVALUATING_STATE"};
constexpr State Disappearing{"IS_BALLOON_DISAPPEARING_STATE"};
constexpr State Destroy{"IS_DESTROY_STATE"};
constexpr Action End{"END_ACTION"};
constexpr Action Input{"INPUT_ACTION"};
constexpr Action NextParagraph{"NEXT_PARAGRAPH_ACTION"};
constexpr Action Disappear{"DISAPPEAR_ACTION"};

// QuickRendering and Evaluating need no Disappear rule, because their functions move on to another
// state before they return. WaitingInput has no End rule, so a finished page stays until a tap or
// endRendering().
constexpr StateMachine::Rule Rules[] = {
    {Waiting, End, Appearing},
    {Appearing, End, Rendering},
    {Rendering, End, WaitingInput},
    {Rendering, Input, QuickRendering},
    {QuickRendering, End, WaitingInput},
    {WaitingInput, Input, Evaluating},
    {Evaluating, NextParagraph, Rendering},
    {Evaluating, End, Disappearing},
    {Disappearing, End, Destroy},
    {Appearing, Disappear, Disappearing},
    {Rendering, Disappear, Disappearing},
    {WaitingInput, Disappear, Disappearing},
};

constexpr int MarginX = 8;
constexpr int MarginY = 6;
/// The room that a balloon leaves at the sides of the screen.
constexpr int ScreenMargin = 16;

constexpr int RateButtonPadding = 8;
constexpr int RateButtonLeastWidth = 48;
constexpr int RateButtonHeight = 19;

std::vector<Word> wordsOf(std::string_view text) {
    if (!Utils.EnableFontStrings) return parseMarkup(text);
    // The system font takes the text as one word, which may still be a tag.
    if (text.starts_with('[')) return {};
    return {Word{.text = std::string(text)}};
}

}  // namespace

Dialog::Dialog(Point anchor, std::string_view text, Options options)
    : anchor(anchor), delay(options.delay), onComplete(std::move(options.onComplete)) {
    // The order matters: the picture and the button go below the words of the last page and add to
    // HEIGHT, and the balloon takes its size once, when it is built.
    layOutPages(text);
    if (!paragraphs.empty() && options.picture) addPicture(*options.picture);
    if (!paragraphs.empty() && options.onRate) addRateButton(std::move(options.onRate));

    balloon = std::make_unique<Balloon>(WIDTH, HEIGHT);
    setPivot(Point(WIDTH / 2, HEIGHT));
    initStateMachine();
}

// Defined here, where Balloon, Paragraph and the other owned types are complete; the header only
// declares them, and unique_ptr needs the full type to delete.
Dialog::~Dialog() = default;

void Dialog::layOutPages(std::string_view text) {
    int glyphs = 0;
    for (const Word& word : wordsOf(text)) {
        // Each token is given the number of glyphs before it, a count that runs on across pages.
        auto token = std::make_unique<Token>(word, glyphs);
        glyphs += token->glyphCount();
        if (paragraphs.empty() || word.breakBefore == WordBreak::PAGE ||
            !paragraphs.back()->isThereRoomForNextToken(*token)) {
            paragraphs.push_back(std::make_unique<Paragraph>());
        }
        paragraphs.back()->pushToken(std::move(token));
    }

    for (const auto& paragraph : paragraphs) {
        paragraph->setPosition(MarginX, MarginY);
        WIDTH = std::max(WIDTH, paragraph->WIDTH);
        HEIGHT = std::max(HEIGHT, paragraph->HEIGHT);
    }
    // All pages share one size, so the frame does not change between them. Pages of 120 by 33 and
    // 90 by 45 give 136 by 57.
    WIDTH += 2 * MarginX;
    HEIGHT += 2 * MarginY;
}

void Dialog::addPicture(const SpriteDef& picture) {
    sprite = std::make_unique<GameSprite>(picture);
    paragraphs.back()->addSprite(*sprite);
    HEIGHT += truncToInt(sprite->height());
}

void Dialog::addRateButton(std::function<void()> onRate) {
    const std::string& label = StringsManager::GetString("rate_android_2");
    const int width =
        std::max(GameText(label, GameText::TYPE_SMALL_DARK).WIDTH + RateButtonPadding, RateButtonLeastWidth);
    rateButton = std::make_unique<BalloonTextButton>(label, width, RateButtonHeight);
    // The button belongs to this dialog, so the press only marks it dead; destroying it here would
    // destroy the function that is running. The Destroy state is not entered, so onComplete does
    // not run.
    rateButton->onTriggered = [this, onRate = std::move(onRate)] {
        dead = true;
        onRate();
    };
    paragraphs.back()->addButton(*rateButton, WIDTH / 2);
    HEIGHT += RateButtonHeight;
}

void Dialog::initStateMachine() {
    stateMachine.setRules(Rules);
    stateMachine.setFunctionToState(Appearing, [this] {
        // A text of nothing but tags has no pages, and page() would index an empty vector.
        if (paragraphs.empty()) return stateMachine.setState(Destroy);
        addChild(*balloon);
        balloon->fadeIn();
    });
    stateMachine.setFunctionToState(Rendering, [this] {
        motion.tick_since_complete = 0;
        addChild(page());
        page().startRendering();
    });
    stateMachine.setFunctionToState(QuickRendering, [this] {
        page().renderAll();
        stateMachine.performAction(End);
    });
    stateMachine.setFunctionToState(Evaluating, [this] {
        if (currentParagraph + 1 == paragraphs.size()) return stateMachine.performAction(End);
        // The old page has to be taken off before the index moves, because page() looks it up by
        // that index. The last page is left to Disappearing.
        page().removeFromParent();
        ++currentParagraph;
        stateMachine.performAction(NextParagraph);
    });
    stateMachine.setFunctionToState(Disappearing, [this] {
        // When the balloon is closed while it is still growing, this page has not been added yet,
        // so removeFromParent() must accept a node without a parent.
        page().removeFromParent();
        balloon->fadeOut();
    });
    stateMachine.setFunctionToState(Destroy, [this] {
        callSafely(onComplete);
        dead = true;
    });
    stateMachine.setState(Waiting);
}

void Dialog::update() {
    if (dead) return;
    for (const auto& paragraph : paragraphs) paragraph->update(motion);
    balloon->update();

    // A delay of 3 opens the balloon on the third update; 0 and 1 both open it on the first.
    if (stateMachine.isIn(Waiting)) --delay;
    if (stateMachine.isIn(WaitingInput)) ++motion.tick_since_complete;
    if (isStateOver()) stateMachine.performAction(End);
    // Moved on last, so the words above were drawn with the motion of the update before.
    motion.update();
}

bool Dialog::isStateOver() const {
    if (stateMachine.isIn(Waiting)) return delay <= 0;
    if (stateMachine.isIn(Appearing)) return balloon->isStaying();
    if (stateMachine.isIn(Rendering)) return page().isComplete();
    return stateMachine.isIn(Disappearing) && balloon->isOver();
}

void Dialog::putAway() {
    expireHandles();
    removeFromParent();
    balloon->removeFromParent();
    balloon->reset();
    for (const auto& paragraph : paragraphs) {
        paragraph->removeFromParent();
        paragraph->reset();
    }
    currentParagraph = 0;
    motion = {};
    stateMachine.setState(Waiting);
}

void Dialog::reopen(Point at, Options options) {
    // Needs a dialog fresh from its constructor or from putAway(), which leave the state at
    // Waiting and the pointer in the middle. The picture and onRate in the options are not read
    // here, so the caller must pick a dialog that already matches them.
    anchor = at;
    edgeShift = 0;
    delay = options.delay;
    onComplete = std::move(options.onComplete);
    dead = false;
}

void Dialog::updateScreenPosition(const ScreenCamera& camera) {
    setPosition(camera.toScreen(anchor.x + edgeShift, anchor.y));
}

void Dialog::keepOnScreen(double anchorScreenX) {
    // On a screen 400 wide, a balloon of 100 anchored at 380 reaches 430, which is 46 past the
    // limit of 384. It moves 46 left and its pointer is asked to go 46 right, where setOffset()
    // stops it at 42. Anchored at 200, both overlaps are negative and nothing moves. The right
    // side is tested first and wins if both overlap.
    const double overRight = anchorScreenX + WIDTH * 0.5 - (Utils.WIDTH - ScreenMargin);
    const double overLeft = ScreenMargin - (anchorScreenX - WIDTH * 0.5);
    edgeShift = truncToInt(overRight >= 0 ? -overRight : std::max(overLeft, 0.0));
    balloon->setOffset(-edgeShift);
}

void Dialog::processInput() {
    stateMachine.performAction(Input);
}

void Dialog::endRendering() {
    if (!dead) stateMachine.performAction(Disappear);
}

bool Dialog::isWaitingForInput() const {
    return stateMachine.isIn(WaitingInput);
}
