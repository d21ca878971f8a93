#pragma once

#include "interfaces/panels/chooser_panel.hpp"

/// Lets the player summon one of the helpers that have been bought.
class HelperPanel : public ChooserPanel {
public:
    HelperPanel();

    /// Picks none, which leaves a summoned helper where it is.
    void backButtonAndroid() override { choose(0); }

private:
    void onChosen(int index) override;
};
