#pragma once

#include "interfaces/buttons/slot_button.hpp"

/// A slot of the helper chooser: a helper and the number owned, or in slot 0 the choice of none.
class HelperButton : public SlotButton {
public:
    HelperButton(int index, int width, int height);

private:
    void setDown(bool down) override;

    /// Only in slot 0, whose picture changes under the finger.
    Image* noHelperIcon = nullptr;
};
