/*
 * Offers the helpers in a chooser of three rows, stores the chosen index in the panel's result for
 * the host, and reports the choice to analytics.
 */
#include "interfaces/panels/helper_panel.hpp"

#include "game_utils/analytics_manager.hpp"
#include "interfaces/buttons/helper_button.hpp"
#include "interfaces/helper_goods.hpp"
#include "utils.hpp"

namespace {

constexpr int Rows = 3;
constexpr double HeightShare = 0.278;

}  // namespace

HelperPanel::HelperPanel() : ChooserPanel(Rows, HeightShare, newSlot<HelperButton>) {
    unlockSlots();
}

void HelperPanel::onChosen(int index) {
    result.HELPER_INDEX = index;
    // An index that matches no helper is still stored in the result, but sends no event.
    if (const HelperGood* helper = findHelperGood(index)) {
        AnalyticsManager::TrackEvent("helper_summoned", helper->analyticsAction(), Utils.CurrentLevel);
    }
}
