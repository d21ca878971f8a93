/*
 * Fills a list with one line of text for each string entry it walks over in the English table,
 * stacks the lines downward, and moves the whole list when an arrow key is pressed.
 */
#include "states/strings_debug_state.hpp"

#include <pugixml.hpp>
#include <string>

#include "base/trace.hpp"
#include "interfaces/texts/game_text.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace {

constexpr Color Backdrop = 0x0066CC;
constexpr double ScrollStep = 30;

}  // namespace

void StringsDebugState::enterState(Game& /*game*/) {
    Utils.rootStage->clearColor = Backdrop;
    Utils.EnableFontStrings = true;
    Utils.rootMovie->addChild(list);

    const std::string_view xml = Utils.platform->assets.get("strings/en.xml");
    pugi::xml_document table;
    // The parser keeps its own copy of the bytes. If they can't be parsed into the expected
    // elements, the nodes below are null, the loop does not run and the list stays empty.
    table.load_buffer(xml.data(), xml.size());
    int y = 0;
    pugi::xml_node entry = table.child("strings").child("string");
    while ((entry = entry.next_sibling("string"))) {
        auto& line = list.emplace<GameText>(entry.attribute("value").value(), GameText::TYPE_SMALL_WHITE);
        line.setPosition(8, y);
        // Leaves half a line between entries: a height of 10 puts the next one 15 lower.
        y += line.HEIGHT + line.HEIGHT / 2;
    }
    trace("amount = " + std::to_string(list.numChildren()));

    keyListener.connect(Utils.rootStage->keyDown, [this](Key key) {
        if (key == Key::Up) list.y -= ScrollStep;
        if (key == Key::Down) list.y += ScrollStep;
    });
}
