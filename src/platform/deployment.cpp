/*
 * Looks up configured ids and credits; the results view the stored entries or, for an achievement
 * without one, the caller's own key, which must then outlive the result.
 */
#include "platform/deployment.hpp"

#include <string>

namespace {

std::vector<std::string_view> valuesOf(std::string_view key, const std::vector<std::string_view>& entries) {
    // With '=' in the prefix, key "1" does not match "10=line".
    const std::string prefix = std::string(key) + '=';
    std::vector<std::string_view> values;
    for (const std::string_view entry : entries) {
        if (entry.starts_with(prefix)) values.push_back(entry.substr(prefix.size()));
    }
    return values;
}

}  // namespace

std::string_view Deployment::achievementId(std::string_view key) const {
    const auto ids = valuesOf(key, achievementIds);
    return ids.empty() ? key : ids.front();
}

std::string_view Deployment::leaderboardId(int world) const {
    if (leaderboardIds.empty()) return {};
    // With two ids, world 2 takes index 1, while worlds 0 and 3 take index 0.
    const bool hasOwn = world >= 1 && world <= std::ssize(leaderboardIds);
    return leaderboardIds[hasOwn ? world - 1 : 0];
}

std::vector<std::string_view> Deployment::creditsUnder(int heading) const {
    return valuesOf(std::to_string(heading), credits);
}
