/*
 * Settles the game's language, loads that language's XML table into one map and looks texts up in
 * it. Init() must run before GetString(), which until then finds no key. The references handed out
 * point into the map, so loading a table again would end them.
 */
#include "strings_manager.hpp"

#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/platform.hpp"
#include "platform/report.hpp"
#include "utils.hpp"

namespace StringsManager {
namespace {

const std::string NotFound = "STRING NOT FOUND";

// The transparent std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, std::string, std::less<>> dictionary;

std::string tablePath(Language language) {
    return "strings/" + std::string(languageCode(language)) + ".xml";
}

// Falls back to English if the language has no table, or if it needs the system font and no
// installed font covers it. Only the second case is reported.
Language pickLanguage(Platform& platform) {
    const std::string locale = platform.device.locale();
    const Language language = fetchLanguage(locale);
    if (!platform.assets.find(tablePath(language))) return Language::English;
    if (needsSystemFont(language) && !platform.systemFont.covers(fontLocale(language))) {
        report("No installed font covers the language " + locale + ", so the game is in English.");
        return Language::English;
    }
    return language;
}

void loadTable(const Assets& assets, const std::string& path) {
    const std::string_view xml = assets.get(path);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    // Throwing before the clear leaves the old table whole when the XML is broken.
    if (!parsed) throw std::runtime_error(path + ": " + parsed.description());

    dictionary.clear();
    for (const pugi::xml_node entry : document.child("strings").children("string")) {
        // A name that occurs twice keeps its last value.
        dictionary[entry.attribute("name").value()] = entry.attribute("value").value();
    }
}

}  // namespace

void Init() {
    Utils.Lang = pickLanguage(*Utils.platform);
    // Reads the language after any fallback, so the font and the table agree.
    Utils.EnableFontStrings = needsSystemFont(Utils.Lang);
    loadTable(Utils.platform->assets, tablePath(Utils.Lang));
}

const std::string& GetString(std::string_view key) {
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? NotFound : entry->second;
}

}  // namespace StringsManager
