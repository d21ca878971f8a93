#pragma once

#include <chrono>
#include <random>

#include "platform/device.hpp"

/// The real clock, luck and locale.
class SdlDevice : public Device {
public:
    /// Reads the clock, so that everything until the next reading agrees on the time.
    void readClock();
    bool isExiting() const { return exiting; }

    Edition edition() const override;
    std::string locale() const override;
    std::int64_t milliseconds() const override { return clockReading; }
    int weekday() const override;
    double random() override;
    bool isNetworkReachable() const override;
    void openLink(std::string_view url) override;
    void keepAwake(bool awake) override;
    void exit() override { exiting = true; }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::int64_t clockReading = 1;
    std::mt19937 luck{std::random_device{}()};
    bool exiting = false;
};
