#pragma once

#include <string_view>
#include <vector>

#include "platform/device.hpp"

/// The values that whoever ships the game sets in cmake/deployment.cmake.
struct Deployment {
    Edition edition = Edition::Desktop;
    std::string_view title;
    std::string_view version;

    // Empty when not configured.
    std::string_view moreGamesLink;
    std::string_view storePageLink;
    std::string_view feedbackAddress;
    std::string_view analyticsId;
    std::string_view videoId;

    /// "KEY=id" entries.
    std::vector<std::string_view> achievementIds;
    std::vector<std::string_view> leaderboardIds;

    std::string_view copyright;
    /// "heading=line" entries.
    std::vector<std::string_view> credits;

    /// The key itself, unless another id is configured for it.
    std::string_view achievementId(std::string_view key) const;
    /// Worlds count from 1. One without a leaderboard uses the first world's.
    std::string_view leaderboardId(int world) const;
    std::vector<std::string_view> creditsUnder(int heading) const;
};

const Deployment& deployment();
