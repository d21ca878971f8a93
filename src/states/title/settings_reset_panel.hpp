#pragma once

#include "interfaces/panels/blue_panel.hpp"

/// Asks whether to erase all progress, and does so on a "yes".
class SettingsResetPanel : public BluePanel {
public:
    SettingsResetPanel(int width, int height);

    /// An answer has been given.
    bool IS_DONE = false;

private:
    void answer(bool erase);
};
