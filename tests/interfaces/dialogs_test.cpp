/*
 * Checks speech balloons from their markup to the pixels on screen: page cutting, colours, typing,
 * moving words, taps and callbacks. Many tests open a balloon over the hero with say(), step until
 * a page is finished, tap, and count pages or visible pictures. Those that turn pages start an
 * endless cutscene first, because such taps reach a balloon only during one. A handle turns empty
 * when its balloon is gone, and the fixture's completions count tells whether the callback ran.
 */
#include <gmock/gmock.h>

#include "game_utils/level_items.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/dialogs/markup.hpp"
#include "interfaces/hud.hpp"
#include "interfaces/sound_hud.hpp"
#include "sprites/hud/hud_sprites.hpp"
#include "support/endless_cutscene.hpp"
#include "support/level_test.hpp"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

/// The nodes of a class that the player can see below `node`.
template <class Kind>
std::vector<const Kind*> shown(const Node& node) {
    std::vector<const Kind*> found;
    // A hidden node hides all that is below it, so the search ends here.
    if (!node.visible) return found;
    // Parents come before their children, and children in their own order, so back() is the last
    // picture found.
    if (const auto* match = dynamic_cast<const Kind*>(&node)) found.push_back(match);
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        container->forEachChild(
            [&](const Node& child) { std::ranges::copy(shown<Kind>(child), std::back_inserter(found)); });
    }
    return found;
}

class DialogsTest : public LevelTest {
protected:
    DialogsTest() {
        start(TestLayout::flat());
        placeHero(320, hero().yPos);
    }

    DialogsManager& dialogs() { return level->hud->dialogsManager; }
    void startCutscene() { level->startCutscene(std::make_unique<EndlessCutscene>(*level)); }
    void tapScreen() { platform.tap(Point{960, 900}); }

    Handle<Dialog> say(std::string_view text, int delay = 0) {
        return &dialogs().createBalloonOn(
            text, hero(), [this] { ++completions; }, delay);
    }
    void finishPage(const Handle<Dialog>& dialog) {
        // The handle is checked first: a balloon that closes leaves it empty, and there is then
        // nothing to ask for input.
        stepUntil([&] { return !dialog || dialog->isWaitingForInput(); });
    }
    /// Taps through a balloon, and counts its pages.
    int read(const Handle<Dialog>& dialog) {
        int pages = 0;
        // A balloon that closes without waiting gives 0. The cap of 100 ends the loop for one that
        // keeps asking for taps.
        for (finishPage(dialog); dialog && pages < 100; finishPage(dialog)) {
            tapScreen();
            ++pages;
        }
        return pages;
    }
    /// Glyphs are the only pictures of a balloon that hang from their headroom.
    static auto glyphsShown(const Dialog& dialog) {
        return std::ranges::count(shown<Image>(dialog), 8, &Image::pivotY);
    }
    /// How many of the balloon's pixels on the screen are of a kind.
    int pixelsOf(const Dialog& dialog, const std::function<bool(Color)>& isOfKind) {
        const Rect box = dialog.bounds();
        int count = 0;
        for (int y = truncToInt(box.y); y < truncToInt(box.bottom()); ++y) {
            for (int x = truncToInt(box.x); x < truncToInt(box.right()); ++x) count += isOfKind(colorAt(x, y));
        }
        return count;
    }
    static int red(Color color) { return (color >> 16) & 0xFF; }
    static int green(Color color) { return (color >> 8) & 0xFF; }
    static int blue(Color color) { return color & 0xFF; }
    static bool isRed(Color color) { return red(color) > green(color) + 100 && red(color) > blue(color) + 100; }
    /// Cyan on the pale ink, unlike the sky.
    static bool isCyan(Color color) { return blue(color) > red(color) + 60 && blue(color) > green(color) + 60; }
    static bool isInk(Color color) { return red(color) + green(color) + blue(color) < 400; }

    int completions = 0;
};

}  // namespace

TEST(Markup, ColoursAndMotionsLastAndBreaksApplyToOneWord) {
    using enum WordAnimation;
    constexpr auto NoBreak = WordBreak::NONE;
    // Closing tags need not match: [/cyan] ends the red, and the wave is over after [/] and
    // [/radio]. Of two breaks in a row the later one counts, so b gets LINE. A tag must stand as a
    // word of its own: d[br] stays text, while [red]lost is dropped and colours nothing. The
    // double space before d makes the empty word.
    EXPECT_THAT(
        parseMarkup("[red] [wave] a [br] [line] b [/cyan] c [red]lost [ [/] [/radio]  d[br]"),
        ElementsAre(FieldsAre("a", 0xFF0000, WAVE, NoBreak, false),
                    FieldsAre("b", 0xFF0000, WAVE, WordBreak::LINE, false), FieldsAre("c", White, WAVE, NoBreak, false),
                    FieldsAre("", White, NONE, NoBreak, false), FieldsAre("d[br]", White, NONE, NoBreak, false)));
}

TEST_F(DialogsTest, AnyTextIsCutIntoPagesAndEndsWithOneCallback) {
    const std::string fullLine = "hello hello hello hellooo. [yellow] i";  // 144 pixels
    const std::string word = std::string(20, 'o') + " ";
    const struct {
        std::string text;
        int pages, width, height;
    } cases[] = {
        {"hello", 1, 42, 21},
        {fullLine, 1, 160, 21},
        {fullLine + "i", 1, 153, 33},
        {word + word + word + word + word + "[red]", 2, 135, 57},
        {"hello [br] [br] hello [line] o", 2, 42, 33},
        {"hello [button] ok", 1, 48, 39},
        {"", 1, 16, 21},
        {"\xE7\x8C \xFF", 1, 22, 21},
        {"[red] [br]", 0, 16, 12},
    };
    startCutscene();
    // Width is the widest line plus 16: 144 + 16 = 160. One more i wraps the line, and height
    // grows from 21 by 12 a line, so two lines give 33 and four long words 57, with the fifth on a
    // second page. The tallest page sets the height of the balloon. Tags alone make no page, yet
    // the callback still runs.
    for (const auto& [text, pages, width, height] : cases) {
        completions = 0;
        const Handle<Dialog> dialog = say(text);
        EXPECT_EQ(std::pair(dialog->WIDTH, dialog->HEIGHT), std::pair(width, height)) << text;
        EXPECT_EQ(read(dialog), pages) << text;
        EXPECT_EQ(completions, 1) << text;
    }
}

TEST_F(DialogsTest, EachPageShowsItsOwnColours) {
    startCutscene();
    const Handle<Dialog> dialog =
        say("[red] hot [/red] words [shake] shiver [/shake] and [wave] sway [/wave] on the [line] first page [br] "
            "[cyan] cool [/cyan] words on the second");
    finishPage(dialog);
    screenshot("balloon_page_1");
    EXPECT_GT(pixelsOf(*dialog, isRed), 20);
    EXPECT_EQ(pixelsOf(*dialog, isCyan), 0);
    tapScreen();
    finishPage(dialog);
    screenshot("balloon_page_2");
    EXPECT_EQ(pixelsOf(*dialog, isRed), 0);
    EXPECT_GT(pixelsOf(*dialog, isCyan), 20);
    // The second page is still open, so one tap ends it.
    EXPECT_EQ(read(dialog), 1);
}

TEST_F(DialogsTest, ItWaitsGrowsAndTypesAGlyphEverySecondFrameUntilATap) {
    startCutscene();
    const Handle<Dialog> dialog = say("hello there [br] you", 30);
    // Ending a balloon that has not opened yet changes nothing: it still appears after its delay
    // of 30.
    dialog->endRendering();
    EXPECT_EQ(stepUntil([&] { return !shown<Image>(*dialog).empty(); }), 30);
    // Six frames to grow, then two for the first glyph; the six glyphs after it take 12.
    EXPECT_EQ(stepUntil([&] { return glyphsShown(*dialog) == 1; }), 6 + 2);
    EXPECT_EQ(stepUntil([&] { return glyphsShown(*dialog) == 7; }), 12);
    EXPECT_THAT(platform.audio.effects, testing::Contains(testing::StartsWith("hud_font")));

    // The first tap fills in the page, ten letters without the space; the next one turns it.
    tapScreen();
    EXPECT_EQ(glyphsShown(*dialog), 10);
    tapScreen();
    finishPage(dialog);
    EXPECT_EQ(glyphsShown(*dialog), 3);
}

TEST_F(DialogsTest, WordsShakeAndWaveForGoodButSwayOnlyForAWhile) {
    for (const auto& [text, keepsMoving] : {std::pair{"[shake] o", true}, {"[wave] o", true}, {"[radio] o", false}}) {
        const Handle<Dialog> dialog = say(text);
        finishPage(dialog);
        // The text is a single letter, so the last picture found is its glyph.
        const Image& glyph = *shown<Image>(*dialog).back();
        const auto movesWithin = [&](int frames) {
            const Point start = glyph.localToGlobal({});
            bool moved = false;
            for (int frame = 0; frame < frames; ++frame) {
                step();
                moved |= glyph.localToGlobal({}) != start;
            }
            return moved;
        };
        EXPECT_TRUE(movesWithin(45)) << text;
        // By the second 45 frames the radio sway has come to rest, while the other two go on.
        EXPECT_EQ(movesWithin(45), keepsMoving) << text;
    }
}

TEST_F(DialogsTest, ABalloonBuiltAheadLooksAsANewOneEachTimeItOpens) {
    // A shake draws its own luck at every turn, so it is left out.
    constexpr std::string_view Text = "[wave] one two [/wave] [red] three [/red] [br] four [radio] five";
    startCutscene();
    // Every picture of the balloon on the screen, frame by frame, from its opening until it has gone.
    const auto film = [&](bool tapsEarly) {
        const Handle<Dialog> dialog = say(Text);
        std::vector<std::string> frames;
        int waited = 0;
        for (int frame = 0; dialog && frame < 900; ++frame) {
            std::string seen;
            for (const Image* image : shown<Image>(*dialog)) {
                const Point at = image->localToGlobal({});
                seen += std::to_string(at.x) + "," + std::to_string(at.y) + "," + std::to_string(image->width()) + ";";
            }
            frames.push_back(seen);
            // Each page is read at leisure, so that the swaying word comes to rest.
            waited = dialog->isWaitingForInput() ? waited + 1 : 0;
            // At frame 20 the first page is still being typed: 6 frames to grow and 2 for each of
            // its 11 letters make 28. The early tap therefore cuts the typing short.
            if (waited == 120 || (tapsEarly && frame == 20)) tapScreen();
            step();
        }
        return frames;
    };
    // Both films are taken before prepare(), which makes them the measure for the prepared
    // balloon.
    const auto fresh = film(false);
    const auto freshTapped = film(true);
    ASSERT_FALSE(fresh.empty());
    dialogs().prepare(Text);
    // The third run follows one that was cut short by a tap, so leftovers of that one would show.
    for (const bool tapsEarly : {false, true, false}) {
        const auto& expected = tapsEarly ? freshTapped : fresh;
        const auto seen = film(tapsEarly);
        ASSERT_EQ(seen.size(), expected.size()) << tapsEarly;
        const auto [first, _] = std::ranges::mismatch(seen, expected);
        // The sizes are equal here, so the position of first also fits expected. The message is
        // built on failure alone, when first is not the end.
        EXPECT_EQ(first, seen.end()) << tapsEarly << " frame " << first - seen.begin() << ": " << *first << "\nwanted " << expected[first - seen.begin()];
    }
}

TEST_F(DialogsTest, TapsCountOnlyInACutsceneAndAwayFromPanelsAndButtons) {
    const Handle<Dialog> dialog = say("hi");
    finishPage(dialog);
    tapScreen();
    startCutscene();
    platform.tap(level->soundHud->pauseButton);
    EXPECT_TRUE(Utils.PauseOn);
    tapScreen();
    // Still waiting after three taps: one before the cutscene, one on the pause button, one during
    // the pause.
    EXPECT_TRUE(dialog->isWaitingForInput());

    Utils.PauseOn = false;
    tapScreen();
    EXPECT_EQ(stepUntil([&] { return !dialog; }), 6);
}

TEST_F(DialogsTest, ABalloonThatIsEndedReportsAndOneThatIsDroppedDoesNot) {
    const Handle<Dialog> ended = say("hello");
    const Handle<Dialog> dropped = say("hello");
    step(3);
    ended->endRendering();
    dropped->endRendering();
    step(5);
    // Dropped while it is still closing, before its callback is due.
    dropped->dead = true;
    step();
    EXPECT_FALSE(ended || dropped);
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogsTest, ACallbackMayStartTheNextBalloon) {
    startCutscene();
    Handle<Dialog> answer;
    read(&dialogs().createBalloonOn("who?", hero(), [&] { answer = say("me!"); }));
    EXPECT_EQ(read(answer), 1);
}

TEST_F(DialogsTest, NearTheEdgeTheBalloonStaysOnScreenAndPointsAtTheSpeaker) {
    placeHero(40, hero().yPos);
    const Handle<Dialog> dialog = say("a rather long remark");
    finishPage(dialog);
    // The hero is too near the left edge for the whole balloon, which is held 16 pixels in.
    EXPECT_NEAR(dialog->bounds().x, 16, 1);

    const Point tip =
        camera().toScreen(hero().xPos + hero().getBalloonXOffset(), hero().yPos + hero().getBalloonYOffset());
    EXPECT_EQ(colorAt(truncToInt(tip.x), truncToInt(tip.y) + 1), 0xFFFAF4U);
}

TEST_F(DialogsTest, ATutorialPictureFadesInAfterTheWords) {
    const Handle<Dialog> dialog = &dialogs().createTutorialDialog("hello hello", 320, 60, &BellItemHudSprite);
    EXPECT_EQ(dialog->HEIGHT, 21 + 32);
    stepUntil([&] { return !shown<GameSprite>(*dialog).empty(); });
    // The picture takes 18 frames from its first sight to full opacity, and the page waits for it.
    EXPECT_EQ(stepUntil([&] { return dialog->isWaitingForInput(); }), 18);
    EXPECT_EQ(shown<GameSprite>(*dialog).front()->alpha(), 1);
}

TEST_F(DialogsTest, TheRateButtonAsksForThePromptAndPaysOnlyOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        const Handle<Dialog> dialog =
            &dialogs().createRateBalloonOn("do you like it here?", hero(), [this] { ++completions; });
        finishPage(dialog);
        platform.tap(*shown<BalloonTextButton>(*dialog).at(0));
        // Lowers the flag while reading it, so the second visit must raise it anew.
        EXPECT_TRUE(std::exchange(Utils.RateOn, false));
        step();
        EXPECT_FALSE(dialog);
    }
    // The button closes the balloon without its callback. Both visits together leave 50 coins in
    // the store, so the second paid nothing.
    EXPECT_EQ(completions, 0);
    level.reset();
    restart();
    EXPECT_EQ(Utils.Slot.playerInventory[LevelItems::ITEM_COIN], 50);
    EXPECT_EQ(Utils.Slot.gameVariables[GameSlot::VARIABLE_RATE_REWARD], 1);
}

TEST_F(DialogsTest, InTheSystemFontATextIsOnePageThatShowsAtOnce) {
    const struct {
        Language language;
        std::string_view text, name;
    } cases[] = {
        {Language::Russian, "Кто-то унёс все колокольчики! [br] Найди их, пожалуйста.", "balloon_ru"},
        {Language::Japanese, "だれかが鈴をぜんぶ持っていってしまいました。さがしてくれませんか？", "balloon_ja"},
    };
    Utils.EnableFontStrings = true;
    startCutscene();
    for (const auto& [language, text, name] : cases) {
        SCOPED_TRACE(name);
        Utils.Lang = language;
        const Handle<Dialog> dialog = say(text);
        EXPECT_LE(dialog->WIDTH, 160);
        EXPECT_GT(dialog->HEIGHT, 33);
        // Grows in six frames like the others but types nothing, so it waits for a tap at frame 8.
        EXPECT_EQ(stepUntil([&] { return dialog->isWaitingForInput(); }), 1 + 6 + 1);
        screenshot(std::string(name));
        EXPECT_GT(pixelsOf(*dialog, isInk), 30) << "its letters";
        // The Russian text holds a [br], yet it stays one page.
        EXPECT_EQ(read(dialog), 1);
    }
    // Shows no page, but its callback still runs and makes the third completion.
    EXPECT_EQ(read(say("[wave] мяу")), 0);
    EXPECT_EQ(completions, 3);
}

TEST_F(DialogsTest, ASpaceThatKeepsAMarkByItsWordIsAsWideAsTheGapBetweenWords) {
    EXPECT_EQ(Dialog({}, "oui\u00A0!", {}).WIDTH, Dialog({}, "oui !", {}).WIDTH);
}
