/*
 * Checks how a locale becomes a language and how that language's table becomes the strings that
 * GetString answers with. The fixture swaps the small tables below and a chosen font into the
 * platform, runs StringsManager::Init and puts the usual platform back. The tests then read Utils
 * and GetString, which keep the result of the last load.
 */
#include "strings_manager.hpp"

#include "support/game_test.hpp"

using StringsManager::GetString;

namespace {

struct NoFonts : SystemFont {
    bool covers(std::string_view) override { return false; }
    bool hasGlyph(std::string_view, char32_t) override { return false; }
    RenderedText render(std::string_view, const TextStyle&) override { return {}; }
};

// The French table holds the odd cases: a name given twice, an entry without a value, and an
// element that is not a string.
constexpr Asset Tables[] = {
    {"strings/en.xml", R"(<strings><string name="yes" value="yes"/></strings>)"},
    {"strings/fr.xml", R"(<strings><string name="yes" value="non"/><string name="yes" value="oui&#10;&amp;"/>
                          <string name="blank"/><other name="no" value="non"/></strings>)"},
    {"strings/ru.xml", R"(<strings><string name="yes" value="да"/></strings>)"},
};

class StringsManagerTest : public GameTest {
protected:
    void load(const char* locale, SystemFont& font) {
        platform.device.settings.locale = locale;
        const Assets assets(Tables);
        Platform host{platform.device,
                      assets,
                      platform.audio,
                      platform.storage,
                      font,
                      platform.gameServices,
                      platform.analytics,
                      platform.rewardedVideo};
        // The host and its assets live only as long as this call, so Utils must not keep pointing
        // at them.
        Platform* const usual = std::exchange(Utils.platform, &host);
        StringsManager::Init();
        Utils.platform = usual;
    }

    NoFonts noFonts;
};

}  // namespace

TEST(Language, ComesFromTheLocale) {
    using enum Language;
    const std::pair<const char*, Language> cases[] = {
        {"de", German},     {"FR-ca", French},  {"pt-BR", Portuguese}, {"pt-PT", English}, {"pt", English},
        {"zh-CN", Chinese}, {"zh-TW", English}, {"kok-IN", English},   {"", English},      {"ja-", Japanese},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(fetchLanguage(locale), language) << locale;
}

TEST_F(StringsManagerTest, ReadsTheTableOfTheLanguage) {
    load("fr-FR", noFonts);
    EXPECT_FALSE(Utils.EnableFontStrings);
    // Of two entries with one name the later wins, so "non" is replaced.
    EXPECT_EQ(GetString("yes"), "oui\n&");
    EXPECT_EQ(GetString("blank"), "");
    EXPECT_EQ(GetString("no"), "STRING NOT FOUND");
}

TEST_F(StringsManagerTest, FallsBackToEnglishWithoutATableOrAFont) {
    load("ru", platform.interfaces().systemFont);
    EXPECT_TRUE(Utils.EnableFontStrings);
    EXPECT_EQ(GetString("yes"), "да");

    testing::internal::CaptureStderr();
    // Russian has a table but no font here, Italian has no table; both end in English.
    for (const char* locale : {"ru", "it"}) {
        load(locale, noFonts);
        EXPECT_EQ(Utils.Lang, Language::English);
        EXPECT_FALSE(Utils.EnableFontStrings);
        EXPECT_EQ(GetString("yes"), "yes");
    }
    const std::string notice = testing::internal::GetCapturedStderr();
    // One line for two loads: only the missing font is reported, not the missing table.
    EXPECT_EQ(std::ranges::count(notice, '\n'), 1);
    EXPECT_TRUE(notice.starts_with("whiskerdash: No installed font covers the language ru,")) << notice;
}
