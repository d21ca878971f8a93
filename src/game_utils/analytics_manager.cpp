/*
 * Forwards screen views and events to the platform's analytics, and drops them without a sign when
 * that is not available.
 */
#include "game_utils/analytics_manager.hpp"

#include <string>

#include "platform/platform.hpp"
#include "utils.hpp"

namespace AnalyticsManager {
namespace {

std::string prefixed(std::string_view name) {
    return std::string("gp_").append(name);
}

}  // namespace

void TrackScreenView(std::string_view name) {
    Analytics& analytics = Utils.platform->analytics;
    if (analytics.isAvailable()) analytics.sendScreenView(prefixed(name));
}

// The prefix goes on the category alone: "level", "start", 3 is sent as "gp_level", "start", "3".
void TrackEvent(std::string_view category, std::string_view action, int value) {
    Analytics& analytics = Utils.platform->analytics;
    if (analytics.isAvailable()) analytics.sendEvent(prefixed(category), action, std::to_string(value));
}

}  // namespace AnalyticsManager
