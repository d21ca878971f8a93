#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.hpp"
#include "platform/online_services.hpp"
#include "platform/storage.hpp"

/// Notes what would have been heard.
struct RecordingAudio : Audio {
    /// Knows the effects among the assets from the start, as the real game does, so that hearing one allocates
    /// nothing.
    explicit RecordingAudio(const Assets& assets) {
        for (const Asset& effect : effectAssets(assets)) names.emplace(effect.path);
    }

    void playEffect(std::string_view asset, double volume) override {
        auto name = names.find(asset);
        if (name == names.end()) name = names.emplace(asset).first;
        effects.emplace_back(*name);
        effectVolume = volume;
    }
    void playMusic(std::string_view asset, double volume, Playback playback) override {
        music = tracksStarted.emplace_back(asset);
        musicVolume = volume;
        musicPlayback = playback;
    }
    void setMusicVolume(double volume) override { musicVolume = volume; }
    void stopMusic() override { music.clear(); }

    int timesPlayed(std::string_view effect) const { return static_cast<int>(std::ranges::count(effects, effect)); }

    std::vector<std::string_view> effects;
    double effectVolume = 0;
    std::vector<std::string> tracksStarted;
    /// The track that is going; empty in silence.
    std::string music;
    double musicVolume = 0;
    Playback musicPlayback = Playback::Once;

private:
    std::set<std::string, std::less<>> names;
};

/// Stores that last as long as the object does.
struct MemoryStorage : Storage {
    std::optional<std::string> read(std::string_view store) override {
        const auto found = stores.find(std::string(store));
        return found == stores.end() ? std::nullopt : std::optional(found->second);
    }
    bool write(std::string_view store, std::string_view text) override {
        if (full) return false;
        stores[std::string(store)] = text;
        ++writes;
        return true;
    }
    void setAside(std::string_view store, std::string_view reason) override {
        if (const auto damaged = stores.extract(std::string(store))) keptAside.push_back(damaged.mapped());
        reasons.emplace_back(reason);
    }
    std::string nameOf(std::string_view store) const override { return std::string(store); }

    std::map<std::string, std::string> stores;
    std::vector<std::string> keptAside;
    /// Why each was set aside.
    std::vector<std::string> reasons;
    int writes = 0;
    /// Makes every write fail.
    bool full = false;
};

/// Notes what is asked of the game service. Signing in always works.
struct RecordingGameServices : GameServices {
    using Score = std::pair<std::string, std::int64_t>;

    bool isAvailable() const override { return available; }
    bool isSignedIn() const override { return signedIn; }
    void signIn() override { signedIn = true; }
    void unlockAchievement(std::string_view id) override { achievements.emplace_back(id); }
    void submitScore(std::string_view leaderboardId, std::int64_t score) override {
        scores.emplace_back(leaderboardId, score);
    }
    void showAchievements() override { viewsShown.emplace_back("achievements"); }
    void showLeaderboards() override { viewsShown.emplace_back("leaderboards"); }

    bool available = true;
    bool signedIn = false;
    std::vector<std::string> achievements;
    std::vector<Score> scores;
    std::vector<std::string> viewsShown;
};

/// Notes what would have been sent.
struct RecordingAnalytics : Analytics {
    struct Event {
        std::string category;
        std::string action;
        std::string label;

        friend bool operator==(const Event&, const Event&) = default;
    };

    bool isAvailable() const override { return available; }
    void sendScreenView(std::string_view name) override { screenViews.emplace_back(name); }
    void sendEvent(std::string_view category, std::string_view action, std::string_view label) override {
        events.push_back({std::string(category), std::string(action), std::string(label)});
    }

    bool available = true;
    std::vector<std::string> screenViews;
    std::vector<Event> events;
};

/// Counts the requests. The test answers them by raising `started` and `finished` itself.
struct RecordingRewardedVideo : RewardedVideo {
    bool isSupported() const override { return supported; }
    bool isVideoAvailable() const override { return videoAvailable; }
    void play() override { ++requests; }

    bool supported = true;
    bool videoAvailable = false;
    int requests = 0;
};
