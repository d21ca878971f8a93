#pragma once

#include "interfaces/panels/chooser_panel.hpp"

/// Lets the player pick one of the cats that have joined.
class CatPanel : public ChooserPanel {
public:
    CatPanel();

    /// Picks the cat that is in play.
    void backButtonAndroid() override;

private:
    void onChosen(int index) override { result.CAT_INDEX = index; }
};
