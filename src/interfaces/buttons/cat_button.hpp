#pragma once

#include "interfaces/buttons/slot_button.hpp"

/// A slot of the cat chooser. Under a cat that has joined, its skill and its name take turns.
class CatButton : public SlotButton {
public:
    CatButton(int index, int width, int height);

    void update() override;

private:
    // Null on a locked slot.
    Image* shownCaption = nullptr;
    Image* nextCaption = nullptr;
    int shownFrames = 0;
};
