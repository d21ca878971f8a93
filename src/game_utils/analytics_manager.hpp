#pragma once

#include <string_view>

/// Sends screen views and events to the analytics service, where there is one.
namespace AnalyticsManager {

void TrackScreenView(std::string_view name);
void TrackEvent(std::string_view category, std::string_view action, int value);

}  // namespace AnalyticsManager
