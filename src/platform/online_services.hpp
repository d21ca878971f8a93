#pragma once

#include <cstdint>
#include <string_view>

#include "base/signal.hpp"

// Each class here is, as it stands, the service that ships: never available, and sending nothing anywhere.
// A deployment that has a real one overrides it. Signals are raised between frames.

enum class SignInEvent { Succeeded, Failed, SignedOut };

/// Achievements and leaderboards.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool isAvailable() const { return false; }
    virtual bool isSignedIn() const { return false; }
    virtual void signIn() {}
    virtual void unlockAchievement(std::string_view /*id*/) {}
    virtual void submitScore(std::string_view /*leaderboardId*/, std::int64_t /*score*/) {}
    virtual void showAchievements() {}
    virtual void showLeaderboards() {}

    Signal<SignInEvent> signInChanged;
};

/// Counts screen views and events.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual bool isAvailable() const { return false; }
    virtual void sendScreenView(std::string_view /*name*/) {}
    virtual void sendEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/) {}
};

/// Videos that the player may watch for a reward.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual bool isSupported() const { return false; }
    virtual bool isVideoAvailable() const { return false; }
    /// Answered by one `finished`, after `started` if a video was shown.
    virtual void play() {}

    Signal<> started;
    /// Tells whether the video was watched to its end.
    Signal<bool> finished;
};
