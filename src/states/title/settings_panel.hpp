#pragma once

#include "interfaces/panels/column_panel.hpp"
#include "states/title/settings_credits_panel.hpp"
#include "states/title/settings_reset_panel.hpp"

/// The title screen's menu: the credits, or in their place the question whether to erase all progress.
class SettingsPanel : public ColumnPanel {
public:
    SettingsPanel();

    void update() override;
    void backButtonAndroid() override;

private:
    void showCredits();
    void showReset();

    SettingsCreditsPanel credits;
    SettingsResetPanel confirmation;
    bool isClosing = false;
};
