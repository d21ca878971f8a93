/*
 * Lays out slot buttons in two groups that slide in from above and below, and turns a tap into the
 * panel's answer. A triggered slot calls choose, which hands its index to the subclass through
 * onChosen before the panel closes. The panel owns the slots and passes its updates on to them.
 */
#include "interfaces/panels/chooser_panel.hpp"

#include <string>

#include "base/numbers.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int SlotsInRow = 4;
constexpr double WidthShare = 0.1922;

}  // namespace

ChooserPanel::ChooserPanel(int rows, double heightShare, SlotMaker makeSlot) {
    const int button_width = truncToInt(Utils.WIDTH * WidthShare);
    const int button_height = truncToInt(Utils.HEIGHT * heightShare);
    // On a screen 480 wide a slot is 92 wide, and (480 - 4 * 92) / 5 gives 22 for the gaps and
    // both sides.
    const int x_margin = (Utils.WIDTH - SlotsInRow * button_width) / (SlotsInRow + 1);
    const int y_margin = (Utils.HEIGHT - rows * button_height) / (rows + 1);
    const int rowStep = button_height + y_margin;

    const int count = rows * SlotsInRow;
    for (int index = 0; index < count; ++index) {
        SlotButton& slot = *slots.emplace_back(makeSlot(index, button_width, button_height));
        slot.name = std::to_string(index);
        slot.onTriggered = [this, index] { choose(index); };

        // The lower group begins with the second row.
        const bool isUpper = index < count / 2;
        // Rows count from the top of their own group: of eight slots, index 5 gives 5 / 4 - 1,
        // which is row 0 of the lower group.
        const int row = index / SlotsInRow - (isUpper ? 0 : 1);
        slot.setPosition(x_margin + index % SlotsInRow * (button_width + x_margin), row * rowStep);
        (isUpper ? buttonTOPContainer : buttonBOTContainer).addChild(slot);
    }

    buttonTOPContainer.y = -button_height;
    buttonBOTContainer.y = Utils.HEIGHT;
    slideIn(buttonTOPContainer, Point(0, y_margin), Point(0, -(rows - 1) * button_height));
    slideIn(buttonBOTContainer, Point(0, y_margin + rowStep));
    for (Container* group : {&buttonTOPContainer, &buttonBOTContainer}) {
        addChild(*group);
        lockWhileMoving(*group);
    }
}

void ChooserPanel::update() {
    for (const auto& slot : slots) slot->update();
}

void ChooserPanel::choose(int index) {
    // A tap while the panel is moving is dropped without a sound.
    if (!isStaying()) return;
    SoundSystem::PlaySound("select");
    onChosen(index);
    popOut();
}
