#pragma once

#include <memory>
#include <vector>

#include "interfaces/buttons/slot_button.hpp"
#include "interfaces/panels/modal_panel.hpp"

/// Rows of four slots, of which one tap chooses one. The first half of them drops in, and the rest rise from below.
class ChooserPanel : public ModalPanel {
public:
    void update() override;

protected:
    using SlotMaker = std::unique_ptr<SlotButton> (*)(int index, int width, int height);

    template <class Kind>
    static std::unique_ptr<SlotButton> newSlot(int index, int width, int height) {
        return std::make_unique<Kind>(index, width, height);
    }

    /// A slot is `heightShare` of the screen high.
    ChooserPanel(int rows, double heightShare, SlotMaker makeSlot);

    /// Closes the panel with that answer, if it stands still.
    void choose(int index);
    /// Lets the slots sink under a finger while they come in, though it chooses nothing yet.
    void unlockSlots() { buttonTOPContainer.touchable = buttonBOTContainer.touchable = true; }

private:
    virtual void onChosen(int index) = 0;

    Container buttonTOPContainer;
    Container buttonBOTContainer;
    std::vector<std::unique_ptr<SlotButton>> slots;
};
