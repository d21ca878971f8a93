// Checks every string table that ships against what the game asks of it and what it can draw.
#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <iostream>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "base/numbered_name.hpp"
#include "base/utf8.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "interfaces/dialogs/dialog.hpp"
#include "interfaces/dialogs/markup.hpp"
#include "interfaces/dialogs/paragraph.hpp"
#include "game_utils/level_items.hpp"
#include "display/button.hpp"
#include "interfaces/buttons/text_button.hpp"
#include "interfaces/helper_goods.hpp"
#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/panels/shop_buy_panel.hpp"
#include "interfaces/texts/font.hpp"
#include "interfaces/texts/game_text.hpp"
#include "interfaces/texts/game_text_area.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/tutorial_collision.hpp"
#include "levels/layout_file.hpp"
#include "levels/level_numbers.hpp"
#include "levels/worlds/level_factory.hpp"
#include "game.hpp"
#include "states/fading/level_complete_fade_state.hpp"
#include "states/fading/level_intro_fade_state.hpp"
#include "states/title/splash_state.hpp"
#include "strings_manager.hpp"
#include "support/panel_test.hpp"
#include "support/script_test.hpp"
#include "texture_manager.hpp"

namespace {

using Table = std::map<std::string, std::string>;

// Parses one table into a map. emplace keeps the first value of a repeated name and reports false,
// so a duplicate fails the expectation and the reading still goes on. An entry without a value
// attribute reads as an empty text, because pugixml answers an absent attribute with an empty
// string.
Table readTable(std::string_view xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
    Table table;
    for (const pugi::xml_node entry : document.child("strings").children("string")) {
        EXPECT_TRUE(table.emplace(entry.attribute("name").value(), entry.attribute("value").value()).second)
            << "twice: " << entry.attribute("name").value();
    }
    return table;
}

// A language without a table gives an empty view, not a failure; translations() tells by this
// which tables exist.
std::string_view tableOf(Language language) {
    const auto xml = Utils.platform->assets.find("strings/" + std::string(languageCode(language)) + ".xml");
    return xml ? *xml : std::string_view();
}

/// The translated tables that exist so far.
std::vector<Language> translations() {
    // Number 0 is passed over, and all() puts English in front by hand. The loop ends at Chinese,
    // so a language numbered after it would not be looked at until this bound moves.
    std::vector<Language> found;
    for (int number = 1; number <= static_cast<int>(Language::Chinese); ++number) {
        const auto language = static_cast<Language>(number);
        if (!tableOf(language).empty()) found.push_back(language);
    }
    return found;
}

/// A locale that the game takes for the language.
std::string localeOf(Language language) {
    // A bare "pt" is taken for English, so Portuguese needs its region here. A wrong locale would
    // make use() load another table than the one under test.
    if (language == Language::Portuguese) return "pt-BR";
    if (language == Language::Chinese) return "zh-CN";
    return std::string(languageCode(language));
}

/// Whether a literal's text is a key, or the start of a numbered family of keys.
bool looksLikeKey(std::string_view text) {
    // These starts may be followed by small letters, digits and underscores, so npc_acorn_1 is a
    // key and npc_Acorn is not.
    constexpr std::string_view Open[] = {"npc_", "panel_", "rate_"};
    // These may be followed by digits only: shop_12 is a key, shop_icon is not. The bare shop_
    // passes too, since all_of holds for an empty rest, and it stands for the whole family.
    constexpr std::string_view Numbered[] = {"panda_",       "shop_",      "tutorial_", "credits_line_",
                                             "reset_line_", "level_name_", "cat_name_"};
    // These keys have no telling start and are matched whole. A new key of this sort must be added
    // here, or the English table's entry for it counts as unused.
    constexpr std::string_view Whole[] = {"level_world", "level_clear", "cat_unlocked", "best_time", "yes",
                                          "no",          "exit",        "time",         "best",      "continue",
                                          "save_failed"};
    const auto isKeyLetter = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
    };
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    for (const std::string_view start : Open) {
        if (text.starts_with(start) && std::ranges::all_of(text.substr(start.size()), isKeyLetter)) return true;
    }
    for (const std::string_view start : Numbered) {
        if (text.starts_with(start) && std::ranges::all_of(text.substr(start.size()), isDigit)) return true;
    }
    return std::ranges::find(Whole, text) != std::end(Whole);
}

/// Every literal of the source that looks like a key, or like the start of a numbered family of keys.
std::set<std::string> keysInTheSource() {
    // The set gathers two kinds of strings: full keys, and starts such as "tutorial_" to which a
    // number is added at run time. The caller parts them by the closing underscore.
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR)) {
        if (file.path().extension() != ".cpp" && file.path().extension() != ".hpp") continue;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        // A key holds no quote, so a quote that does not close one may still open the next.
        for (std::size_t open = source.find('"'); open != std::string::npos;) {
            const std::size_t close = source.find('"', open + 1);
            if (close == std::string::npos) break;
            // The view points into source, which lasts for one file only, so a key is copied into
            // a string before it is kept.
            const std::string_view literal = std::string_view(source).substr(open + 1, close - open - 1);
            const bool isKey = looksLikeKey(literal);
            if (isKey) keys.insert(std::string(literal));
            // After a key its closing quote is spent, and the search goes on behind it. After
            // anything else the closing quote is tried as an opening one. In "a" "yes" the pieces
            // a and the space between the literals are refused, and then yes is found.
            open = isKey ? source.find('"', close + 1) : close;
        }
    }
    return keys;
}

// Builds the plan of each level in turn, because the keys of villagers and signs come from the
// objects placed there and need not stand as literals in the source.
class LayoutKeysTest : public ScriptTest {
protected:
    /// What the characters and the signs of every level say.
    std::set<std::string> keysInTheLevels() {
        std::set<std::string> keys;
        for (int number = 1; number <= LevelCount; ++number) {
            Utils.CurrentLevel = number;
            startPlan(loadLayout(Utils.platform->assets, layoutNameOf(number)), planOf(number));
            // A villager may have an empty key, which is left out; otherwise the test would look
            // for a nameless entry in the table.
            for (const NPC& npc : level->npcsManager->npcs) {
                if (const std::string key = npc.lineKey(); !key.empty()) keys.insert(key);
            }
            for (const TutorialCollision* sign : level->collisionsManager->collisions.all<TutorialCollision>()) {
                keys.insert(sign->lessonKey());
            }
        }
        // The last level of the walk is still held here and is let go before the test goes on.
        level.reset();
        return keys;
    }
};

// Compares in both directions: a key in use must be in the table, and an entry of the table must
// be in use. The keys in use come from the levels, from the literals of the source and from the
// lists added below.
TEST_F(LayoutKeysTest, TheEnglishTableHoldsWhatTheGameAsksForAndNothingElse) {
    const Table english = readTable(tableOf(Language::English));
    std::set<std::string> used = keysInTheLevels();
    // The walk through the levels has found the signs and the villagers.
    EXPECT_TRUE(used.contains("tutorial_0") && used.contains("npc_acorn_1"));
    std::set<std::string> families;
    // A literal that ends in an underscore is the start of a family and no key itself, so it must
    // not be demanded of the table.
    for (const std::string& key : keysInTheSource()) (key.ends_with('_') ? families : used).insert(key);
    // A family demands no particular number, so the level names are listed one by one from 1 to
    // LevelCount. Without this a missing name would go unnoticed.
    for (int number = 1; number <= LevelCount; ++number) used.insert("level_name_" + std::to_string(number));
    for (const HelperGood& good : HelperGoods) {
        used.insert(good.titleKey());
        used.insert(good.descriptionKey());
    }
    // looksLikeKey does not know this key, so it is added by hand.
    used.insert("newline");

    for (const std::string& key : used) EXPECT_TRUE(english.contains(key)) << "missing in en.xml: " << key;
    for (const auto& [key, value] : english) {
        // An entry belongs to a family when nothing but digits follows the start: tutorial_12
        // belongs to tutorial_, tutorial_12b does not. The number itself is not judged, since the
        // literal does not tell how far the numbering goes.
        const bool ofAFamily = std::ranges::any_of(families, [&](const std::string& family) {
            return key.starts_with(family) && key.find_first_not_of("0123456789", family.size()) == std::string::npos;
        });
        EXPECT_TRUE(used.contains(key) || ofAFamily) << "nothing uses " << key;
    }
}

/// What is wrong with a text's markup, or nothing.
std::string markupFault(std::string_view text) {
    // At most one colour and one motion can be open at a time. They are followed separately, so a
    // colour may stand inside a motion, and the two may close in either order.
    static const std::set<std::string_view> Colours{"red", "cyan", "yellow", "green"};
    static const std::set<std::string_view> Motions{"shake", "wave", "hor_wave", "radio"};
    // These stand alone: they are never left open, and a closing form such as [/br] is an unknown
    // tag.
    static const std::set<std::string_view> Marks{"br", "line", "button"};
    std::string colour, motion;
    // Cuts the text at single spaces. The last piece ends at text.size(), which puts start one
    // past it and ends the loop. An empty text gives one empty piece, which has no fault.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        // A tag must be a piece of its own, with spaces around it, so a bracket further inside a
        // word is a fault.
        if (!piece.starts_with('[')) {
            if (piece.find_first_of("[]") != std::string_view::npos) return "a bracket inside " + std::string(piece);
            continue;
        }
        // This also stops a lone "[", so what goes on has at least two characters and size() - 2
        // cannot wrap around. "[]" passes here and is then refused as an unknown tag.
        if (!piece.ends_with(']')) return "an unclosed tag " + std::string(piece);
        std::string_view name = piece.substr(1, piece.size() - 2);
        const bool closing = name.starts_with('/');
        if (closing) name.remove_prefix(1);
        // Points at the variable of the tag's kind, so the checks below serve colours and motions
        // alike. Null means that the name is neither.
        std::string* open = Colours.contains(name) ? &colour : Motions.contains(name) ? &motion : nullptr;
        if (!open) {
            if (Marks.contains(name) && !closing) continue;
            return "an unknown tag " + std::string(piece);
        }
        // A closing tag must match what is open, and an opening one must not. [/red] with nothing
        // open gives true != false, a stray; [red] within red gives false != true, a second.
        if (closing != (*open == name)) return (closing ? "a stray " : "a second ") + std::string(piece);
        // The same name was refused just above, so whatever is open here is another tag of the
        // same kind, such as [yellow] inside [red].
        if (!closing && !open->empty()) return std::string(piece) + " inside [" + *open + "]";
        *open = closing ? "" : std::string(name);
    }
    if (!colour.empty() || !motion.empty()) return "[" + colour + motion + "] is never closed";
    return {};
}

// The checker gets a test of its own because the tables are judged by its empty answer: a checker
// that overlooked faults would let broken markup pass.
TEST(StringTablesTest, MarkupFaultsAreFound) {
    const std::pair<const char*, const char*> cases[] = {
        {"a [red] b [/red] [br] c [shake] [cyan] d [/cyan] [/shake] [line] e", ""},
        {"a [red] b", "[red] is never closed"},
        {"a [/red] b", "a stray [/red]"},
        {"a [red] b [/cyan]", "a stray [/cyan]"},
        {"a [red] [yellow] b [/yellow] [/red]", "[yellow] inside [red]"},
        {"a [bold] b", "an unknown tag [bold]"},
        {"a [red]b [/red]", "an unclosed tag [red]b"},
        {"a b[red] c", "a bracket inside b[red]"},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(markupFault(text), fault) << text;
}

/// Sets each table in turn as the game's own, as at start-up in that language.
class TableTest : public GameTest {
protected:
    // Utils and the loaded strings outlive a test, so English is put back for the tests that
    // follow.
    void TearDown() override { use(Language::English); }

    // The locale must be set before Init, which chooses the language by it. Init falls back to
    // English when the table or the font is wanting, so the expectation on Utils.Lang keeps a test
    // from measuring English under another name.
    Table use(Language language) {
        platform.device.settings.locale = localeOf(language);
        StringsManager::Init();
        EXPECT_EQ(Utils.Lang, language);
        return readTable(tableOf(language));
    }

    static std::vector<Language> all() {
        std::vector<Language> languages = translations();
        languages.insert(languages.begin(), Language::English);
        return languages;
    }

    /// Whether the game can draw the language at all on this machine.
    bool drawable(Language language) {
        // A language of the pixel fonts is drawable without asking the machine. For the others the
        // answer depends on the installed fonts, so a test passes over the language with a notice
        // instead of failing.
        if (!needsSystemFont(language) || Utils.platform->systemFont.covers(fontLocale(language))) return true;
        std::cout << "No installed font has the letters of " << languageCode(language)
                  << ", so its table is not measured.\n";
        return false;
    }
};

TEST_F(TableTest, EveryTableHasTheKeysOfTheEnglishOne) {
    const Table english = readTable(tableOf(Language::English));
    for (const Language language : translations()) {
        const Table table = readTable(tableOf(language));
        for (const auto& [key, value] : english) {
            EXPECT_TRUE(table.contains(key)) << languageCode(language) << " lacks " << key;
        }
        for (const auto& [key, value] : table) {
            EXPECT_TRUE(english.contains(key)) << languageCode(language) << " has a key of its own: " << key;
        }
        // The value must be the bare line feed. at() throws if a table has no such key, so this
        // line also needs the entry to be there.
        EXPECT_EQ(table.at("newline"), "\n");
    }
}

TEST_F(TableTest, MarkupIsSoundInThePixelFontsAndAbsentInTheSystemFont) {
    for (const Language language : all()) {
        for (const auto& [key, value] : readTable(tableOf(language))) {
            if (needsSystemFont(language)) {
                // The value is looked at after the XML is parsed, so an &amp; in the file counts
                // as & here.
                EXPECT_EQ(value.find_first_of("[]&"), std::string::npos) << languageCode(language) << " " << key;
            } else {
                EXPECT_EQ(markupFault(value), "") << languageCode(language) << " " << key;
            }
        }
    }
}

// Writes the characters as code points, which can be read even where a console cannot show the
// letters: é becomes "U+00E9 ". An empty set gives an empty text, which is what the tests expect.
std::string codesOf(const std::set<char32_t>& characters) {
    std::string codes;
    for (const char32_t character : characters) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(character));
        codes += code;
    }
    return codes;
}

// Looks in the Hud atlas for a picture of each character that a table uses. A language's missing
// characters are gathered in a set first, so that one message names each of them once.
TEST_F(TableTest, ThePixelFontsHaveEveryLetter) {
    const TextureAtlas& hud = TextureManager::GetAtlas(Atlas::Hud);
    const Font& big = Font::of(TextType::TYPE_BIG);
    for (const Language language : all()) {
        if (needsSystemFont(language)) continue;
        std::set<char32_t> lacking;
        for (const auto& [key, value] : readTable(tableOf(language))) {
            std::string letters;
            // Only the words are drawn as letters, so the tags are taken out first; otherwise
            // their brackets would be asked of the fonts.
            for (const Word& word : parseMarkup(value)) letters += word.text;
            for (const char32_t character : decodeUtf8(letters)) {
                if (isSpace(character) || character == U'\n') continue;
                for (const TextType type : {TextType::TYPE_SMALL_WHITE, TextType::TYPE_SMALL_DARK}) {
                    const Font& font = Font::of(type);
                    // A letter's picture is named by the font's prefix and the number that the
                    // font gives the character. Both small fonts must have it, as either may set
                    // the text.
                    if (!hud.find(NumberedName(font.prefix, font.getCharCode(character)).view())) lacking.insert(character);
                }
                // Titles, cards and buttons are set in capitals, but none of them has signs such as & or (.
                const bool isLetter = character > 0x7F || std::isalnum(static_cast<int>(character));
                // Whatever lies above 0x7F counts as a letter, even a dash or a quotation mark.
                // Testing that first also keeps std::isalnum to the small values that it is
                // defined for.
                if (isLetter && !hud.find(NumberedName(big.prefix, big.getCharCode(character)).view())) {
                    lacking.insert(character);
                }
            }
        }
        EXPECT_EQ(codesOf(lacking), "") << "the pixel fonts lack these letters of " << languageCode(language);
    }
}

// The values are taken as they are, without parseMarkup, because the tables of the system font may
// hold no markup.
TEST_F(TableTest, ALanguageOfTheSystemFontHasItsLetters) {
    for (const Language language : all()) {
        if (!needsSystemFont(language) || !drawable(language)) continue;
        SystemFont& font = Utils.platform->systemFont;
        const std::string locale = fontLocale(language);
        std::set<char32_t> lacking;
        for (const auto& [key, value] : readTable(tableOf(language))) {
            for (const char32_t character : decodeUtf8(value)) {
                if (!isSpace(character) && character != U'\n' && !font.hasGlyph(locale, character)) {
                    lacking.insert(character);
                }
            }
        }
        EXPECT_EQ(codesOf(lacking), "") << "the system font lacks these letters of " << languageCode(language);
    }
}

/// A balloon is as wide as a line of 144 pixels, and its margins.
constexpr int BalloonWidth = 144 + 2 * 8;

// Each [br] begins another page, so "a [br] b [br] c" has three pages, and a text without one,
// even an empty text, has one.
std::size_t markedPages(std::string_view text) {
    std::size_t pages = 1;
    for (std::size_t at = text.find("[br]"); at != std::string_view::npos; at = text.find("[br]", at + 1)) ++pages;
    return pages;
}

// Of the rate_ keys only these two are measured as balloons. A new family of spoken texts must be
// added here to be measured at all.
bool isBalloon(const std::string& key) {
    return key.starts_with("npc_") || key.starts_with("panda_") || key.starts_with("shop_") ||
           key.starts_with("tutorial_") || key == "rate_android_1" || key == "rate_thanks_android";
}

TEST_F(TableTest, EveryBalloonHasThePagesOfItsEnglishText) {
    const Table english = readTable(tableOf(Language::English));
    for (const Language language : all()) {
        if (!drawable(language)) continue;
        // The language must be in force before a balloon is built, since its text is laid out with
        // the font of that moment. For the same reason the full page below is measured anew for
        // each language.
        const Table table = use(language);
        // A full page of the system font: as many lines as a page holds. A text in it is one page however long.
        std::string fullPage = "M";
        for (int line = 1; line < Paragraph::maxLines(); ++line) fullPage += "\nM";
        const int pageHeight = Dialog({}, fullPage, {}).HEIGHT;
        for (const auto& [key, value] : table) {
            if (!isBalloon(key)) continue;
            const Dialog balloon({}, value, {});
            // The pages are counted from the English marks, not from the translation's own. A
            // translation fails if it has lost or gained a [br], or if a page of it runs over into
            // another. In the system font at() is not even reached.
            const std::size_t wanted = needsSystemFont(language) ? 1 : markedPages(english.at(key));
            EXPECT_EQ(balloon.pageCount(), wanted) << languageCode(language) << " " << key << ": " << value;
            EXPECT_LE(balloon.WIDTH, BalloonWidth) << languageCode(language) << " " << key << ": " << value;
            // Such a text stays on one page however long it is, so the page count cannot show an
            // overflow; the height must.
            if (needsSystemFont(language)) {
                EXPECT_LE(balloon.HEIGHT, pageHeight) << languageCode(language) << " " << key;
            }
        }
    }
}

}  // namespace

namespace {

/// Opens the real panels of a level in every language, and finds the texts that stick out of their frames.
class PanelTextsTest : public PanelTest, public testing::WithParamInterface<ScreenSize> {
protected:
    // The screen chooses the edition: the desktop's size opens the desktop panels, any other size
    // the touch ones.
    PanelTextsTest()
        : PanelTest({.edition = GetParam() == DesktopScreen ? Edition::Desktop : Edition::Touch}, GetParam()) {}

    // The game goes first, so that no panel is alive while the strings change under it.
    void TearDown() override {
        game.reset();
        use(Language::English);
    }

    void use(Language language) {
        platform.device.settings.locale = localeOf(language);
        StringsManager::Init();
    }

    /// A text must lie inside the blue page that holds it, or inside the panel; a button must not outgrow its face.
    /// The rooms of the texts and the buttons are gathered, to find the ones that overlap.
    void expectInside(const Node& node, Rect frame, const std::string& where, bool inButton = false,
                      const Node* page = nullptr) {
        // From here down the blue page takes the place of the outer frame. Frame and page are
        // passed by value, so the siblings of this node keep the old ones.
        if (const auto* blue = dynamic_cast<const BluePanel*>(&node)) {
            // Between its sides a text keeps the body's margin, clear of the gilt. Above and below, a line's box holds
            // more than its letters, and the frame is the whole panel.
            frame = globalRect(*blue, blue->WIDTH, blue->HEIGHT);
            // The margin is a local length, while the frame is global. Taking it through
            // localToGlobal gives it the scale at which the panel is drawn.
            const double inset = blue->localToGlobal({BluePanel::Margin, 0}).x - frame.x;
            frame = {frame.x + inset, frame.y, frame.width - 2 * inset, frame.height};
            page = blue;
        }
        if (const auto* button = dynamic_cast<const TextButton*>(&node)) {
            EXPECT_LE(button->width(), button->WIDTH + 0.5) << where << ": a button's label is too long";
        }
        const bool isButton = dynamic_cast<const Button*>(&node) != nullptr;
        // Only the outermost button counts as a room. Its label lies on its face, and gathered as
        // well it would be reported as an overlap; the label is still held against the frame
        // below.
        if (isButton && !inButton) rooms.push_back({page, globalBounds(node)});
        const GameText* line = dynamic_cast<const GameText*>(&node);
        const GameTextArea* area = dynamic_cast<const GameTextArea*>(&node);
        if (line || area) {
            // In the system font the area's HEIGHT is used as it is; in the pixel fonts the lines'
            // heights are added to it.
            const Rect text = line ? globalRect(*line, line->WIDTH, line->HEIGHT)
                                   : globalRect(*area, area->WIDTH,
                                                Utils.EnableFontStrings
                                                    ? area->HEIGHT
                                                    : area->HEIGHT + area->LINES_AMOUNT * area->line_height);
            if (!inButton) rooms.push_back({page, text});
            // Half a pixel is allowed for the rounding of scaled positions.
            const double slack = 0.5;
            EXPECT_TRUE(text.x >= frame.x - slack && text.y >= frame.y - slack &&
                        text.right() <= frame.right() + slack && text.bottom() <= frame.bottom() + slack)
                << where << ": a text sticks out of its frame: " << text.x << "," << text.y << " " << text.width << "x"
                << text.height << " in " << frame.x << "," << frame.y << " " << frame.width << "x" << frame.height;
        }
        if (const auto* container = dynamic_cast<const Container*>(&node)) {
            // A scrolled list shows its rows through a window, and some only in part.
            if (container->clipRect) return;
            // Hidden children are passed over with all that they hold, since a panel may keep
            // parts that are not shown.
            container->forEachChild([&](const Node& child) {
                if (child.visible) expectInside(child, frame, where, inButton || isButton, page);
            });
        }
    }

    // A panel must be open, as the result of the cast is used at once.
    void expectPanelFits(const std::string& where) { expectFits(*dynamic_cast<const Node*>(panel()), where); }

    // Clears the rooms of the panel before, gathers them anew in one walk, and then compares each
    // pair once: three rooms give 0-1, 0-2 and 1-2.
    void expectFits(const Node& root, const std::string& where) {
        rooms.clear();
        expectInside(root, globalBounds(root), where);
        for (std::size_t one = 0; one < rooms.size(); ++one) {
            for (std::size_t other = one + 1; other < rooms.size(); ++other) {
                const auto& [page, room] = rooms[one];
                const auto& [otherPage, otherRoom] = rooms[other];
                // A message lies over the page under it.
                if (page != otherPage) continue;
                EXPECT_FALSE(room.intersects(otherRoom)) << where << ": two texts or buttons overlap";
            }
        }
    }

    /// English and the translations that this machine can draw.
    static std::vector<Language> languagesToMeasure() {
        // Chooses as drawable() does, but without a notice. use() has no expectation on the
        // language in this class, so this choice is what keeps the fallback to English out of the
        // measurements.
        std::vector<Language> languages{Language::English};
        for (const Language language : translations()) {
            if (!needsSystemFont(language) || Utils.platform->systemFont.covers(fontLocale(language))) {
                languages.push_back(language);
            }
        }
        return languages;
    }

    /// The level whose name is the widest on a card that shows a best time.
    static int longestLevelName() {
        // The widths are those of the language in force, so use() must come first. Of names
        // equally wide the first is kept, and level 1 is the answer if none has a width.
        int longest = 1;
        int widest = 0;
        for (int number = 1; number <= LevelCount; ++number) {
            if (isSecretLevel(number)) continue;
            const GameText name(StringsManager::GetString("level_name_" + std::to_string(number)), TextType::TYPE_BIG);
            if (name.WIDTH > widest) std::tie(longest, widest) = std::pair(number, name.WIDTH);
        }
        return longest;
    }

    /// By the page that holds them.
    std::vector<std::pair<const Node*, Rect>> rooms;

    // Takes two corners through the node's transform, so the size comes out as drawn, with the
    // scale of the nodes above it.
    static Rect globalRect(const Node& node, double width, double height) {
        const Point from = node.localToGlobal({0, 0});
        const Point to = node.localToGlobal({width, height});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

    // Unlike globalRect it starts from the node's own bounds, which need not begin at its origin.
    static Rect globalBounds(const Node& node) {
        const Rect local = node.localBounds();
        const Point from = node.localToGlobal({local.x, local.y});
        const Point to = node.localToGlobal({local.right(), local.bottom()});
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
};

TEST_P(PanelTextsTest, EveryPanelTextFitsItsFrame) {
    for (const Language language : languagesToMeasure()) {
        use(language);
        const std::string code(languageCode(language));
        for (const auto& [name, request] : {std::pair{"pause", &GlobalState::PauseOn},
                                            {"cat", &GlobalState::CatOn},
                                            {"helper", &GlobalState::HelperOn},
                                            {"random helper", &GlobalState::RandomHelperOn},
                                            {"rate", &GlobalState::RateOn}}) {
            // The requests are pointers to members of Utils, so one loop can open each panel. The
            // reboot gives the next panel a fresh game.
            open(Utils.*request);
            expectPanelFits(code + " " + name);
            reboot();
        }
        // Without coins the purchase at the end is refused, which brings up the message
        // panel_purchase_bad_1.
        owned(LevelItems::ITEM_COIN) = 0;
        open(Utils.ShopOn);
        expectPanelFits(code + " panel_shop_helpers");
        click("0");
        auto* page = dynamic_cast<ShopBuyPanel*>(find("buyButton")->parent());
        ASSERT_NE(page, nullptr);
        for (const HelperGood& good : HelperGoods) {
            // The same page shows the goods one after another, so each title and description is
            // measured in the real frame.
            page->showItem(good);
            expectPanelFits(code + " " + good.titleKey());
        }
        click("buyButton");
        expectPanelFits(code + " panel_purchase_bad_1");
        reboot();
    }
}

TEST_P(PanelTextsTest, TheTitlePanelsFitTheirFrames) {
    const auto opened = [&]() -> const Node& {
        const Panel* shown = game->screen<SplashState>()->openedPanel();
        EXPECT_NE(shown, nullptr);
        return *dynamic_cast<const Node*>(shown);
    };
    // Taps the middle of the button's face on the screen, as a player would, and waits until the
    // panel has popped up. A missing button ends only this lambda, not the test.
    const auto tap = [&](std::string_view name, Node& within) {
        Button* button = findIn(within, name);
        ASSERT_NE(button, nullptr) << name;
        const Node& face = button->upFace;
        platform.tap(face.localToGlobal(face.localBounds().centre()));
        play(PopUpFrames);
    };
    for (const Language language : languagesToMeasure()) {
        use(language);
        const std::string code(languageCode(language));
        game.emplace(std::make_unique<SplashState>(SplashState::Entrance::AtOnce));
        play(30);
        tap("settings", *Utils.rootMovie);
        expectFits(opened(), code + " panel_settings");
        tap("reset", const_cast<Node&>(opened()));
        expectFits(opened(), code + " panel_reset");
        // Two presses of back lead from the reset panel to the exit one. The first panel is given
        // its frames to pop out, and one more, before the second press.
        platform.pressBack();
        play(PopOutFrames + 1);
        platform.pressBack();
        play(PopUpFrames);
        expectFits(opened(), code + " exit");
        // The title must be gone before the next use() changes the language, since its texts were
        // made in this one.
        game.reset();
    }
}

/// A screen that only waits, for a card to come and go over it.
struct BlankScreen : Screen {
    void enterState(Game&) override {}
    void updateState(Game&) override {}
};

TEST_P(PanelTextsTest, TheLevelCardsFitTheScreen) {
    constexpr int Entering = 0;
    constexpr int Winning = 1;
    // Both steps lead from a blank screen to a blank screen; the choice alone decides whether the
    // intro card or the win card is shown between them.
    static constexpr Transition Flow[]{
        {.from = isScreen<BlankScreen>, .choice = Entering, .fade = newFade<LevelIntroFadeState>, .to = newScreen<BlankScreen>},
        {.from = isScreen<BlankScreen>, .choice = Winning, .fade = newFade<LevelCompleteFadeState>, .to = newScreen<BlankScreen>},
    };
    for (const Language language : languagesToMeasure()) {
        use(language);
        const std::string code(languageCode(language));
        // The longest level name with its best time, a plain win, and two joining cats' pages.
        for (const auto& [level, choice] :
             {std::pair{longestLevelName(), Entering}, {1, Winning}, {10, Winning}, {26, Winning}}) {
            // The state that the card shows is set before the game is made. Levels count from 1
            // and levelTime from 0, hence the level - 1 below.
            Utils.CurrentLevel = level;
            Utils.Slot.levelTime[level - 1] = 3599;
            Utils.PlayerItems = 0b111;
            Game card(newScreen<BlankScreen>(), Flow);
            card.screen<Screen>()->choice = choice;
            card.screen<Screen>()->GET_OUT_FLAG = true;
            stepUntil([&] { return card.FADE_OUT_FLAG; }, card);
            // Every line has come to rest in the middle.
            step(card, 30);
            expectFits(*Utils.rootMovie, code + " card of level " + std::to_string(level));
            // Lets the fade run to its end before card is destroyed and the next one begins.
            stepUntil([&] { return card.fade() == nullptr; }, card);
        }
    }
}

// The desktop, a wide phone, and a squarer tablet, whose panels are the narrowest.
INSTANTIATE_TEST_SUITE_P(, PanelTextsTest,
                         testing::Values(DesktopScreen, ScreenSize{2400, 1080}, ScreenSize{2048, 1536}));

}  // namespace
