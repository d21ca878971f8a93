/*
 * Fills the chooser with two rows of cat buttons, and treats the back button as a tap on the
 * current cat.
 */
#include "interfaces/panels/cat_panel.hpp"

#include "interfaces/buttons/cat_button.hpp"
#include "utils.hpp"

namespace {

constexpr int Rows = 2;
constexpr double HeightShare = 0.4362;

}  // namespace

CatPanel::CatPanel() : ChooserPanel(Rows, HeightShare, newSlot<CatButton>) {}

void CatPanel::backButtonAndroid() {
    choose(Utils.Slot.gameVariables[GameSlot::VARIABLE_CAT]);
}
