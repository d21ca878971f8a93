#pragma once

#include <deque>
#include <random>
#include <vector>

#include "base/numbers.hpp"
#include "platform/device.hpp"

/// A device whose clock moves with the frames and whose luck is the same on every run.
class HeadlessDevice : public Device {
public:
    /// What the device tells the game.
    struct Settings {
        Edition edition = Edition::Desktop;
        std::string locale = "en";
        int weekday = 1;
        bool networkReachable = false;
    };

    void advanceFrame() { ++frames; }
    /// Lets time pass without frames, as it does in the background.
    void wait(std::int64_t milliseconds) { waited += milliseconds; }
    std::int64_t frameCount() const { return frames; }

    void seed(std::uint32_t seed) {
        luck.seed(seed);
        playLuck.seed(seed);
    }
    /// These are drawn first; then the seeded source goes on.
    void queueRandom(std::initializer_list<double> draws) { queuedDraws.insert(queuedDraws.end(), draws); }

    Edition edition() const override { return settings.edition; }
    std::string locale() const override { return settings.locale; }
    std::int64_t milliseconds() const override { return StartUpTime + waited + frames * 1000 / FramesPerSecond; }
    int weekday() const override { return settings.weekday; }
    double random() override;
    /// Its own seeded source, which the frames' effects leave alone.
    double chance() override;
    bool isNetworkReachable() const override { return settings.networkReachable; }
    void openLink(std::string_view url) override;
    void keepAwake(bool awake) override { keptAwake = awake; }
    void exit() override { exited = true; }

    Settings settings;

    std::vector<std::string> openedLinks;
    bool keptAwake = false;
    bool exited = false;

private:
    /// Long enough that a time stamp of 0 lies further back than any of the game's guards look.
    static constexpr std::int64_t StartUpTime = 10'000;

    std::int64_t frames = 0;
    std::int64_t waited = 0;
    std::mt19937 luck;
    std::mt19937 playLuck;
    std::deque<double> queuedDraws;
};
