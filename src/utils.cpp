/*
 * Defines the shared Utils object and the code behind its parts: the choice of zoom, the run
 * timer, and the setup at start and before each run. GlobalState::Init() must come first, because
 * getTimer() reads the clock through the platform pointer that it stores.
 */
#include "utils.hpp"

#include <algorithm>
#include <cmath>

#include "base/numbers.hpp"
#include "display/stage.hpp"
#include "platform/platform.hpp"

GlobalState Utils;

namespace {

constexpr int MinViewWidth = 304;
// Must stay in falling order, since the search takes the first zoom that fits.
constexpr double Zooms[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1.5, 1, 0.5};

struct TunedScreen {
    double width;
    double height;
    double zoom;
};

/// Common screens that get a wider view than the search would give them.
constexpr TunedScreen TunedScreens[] = {{2048, 1152, 5}, {1920, 1080, 5}, {2560, 1440, 7}, {854, 480, 2.25}};

constexpr double DOUBLE_TAP_RATIO_LOW = 1.33;
constexpr double DOUBLE_TAP_RATIO_NORMAL = 1;
constexpr double DOUBLE_TAP_RATIO_HIGH = 0.67;

constexpr int MillisecondsPerSecond = 1000;
constexpr std::size_t TimeDigits = 3;

// Takes the largest zoom that still leaves 304 game pixels of width. A width of 1280 gives 256 at
// zoom 5 and 320 at zoom 4, so 4 is chosen. For 1920x1080 the search would give 6, but the tuned
// entry gives 5. Screens under 152 pixels wide fit no zoom and get 0.5.
double EvaluateGfxScale(double width, double height) {
    for (const TunedScreen& screen : TunedScreens) {
        if (screen.width == width && screen.height == height) return screen.zoom;
    }
    for (const double zoom : Zooms) {
        if (truncToInt(width / zoom) >= MinViewWidth) return zoom;
    }
    return std::ranges::min(Zooms);
}

}  // namespace

std::int64_t getTimer() {
    return Utils.platform->device.milliseconds();
}

void ScreenMetrics::measureScreen(double width, double height) {
    GFX_SCALE = EvaluateGfxScale(width, height);
    GFX_INV_SCALE = 1 / GFX_SCALE;
    SCREEN_WIDTH = truncToInt(width);
    SCREEN_HEIGHT = truncToInt(height);
    // Rounding up covers a partly visible last pixel: 854 at zoom 2.25 is 379.6, so WIDTH is 380.
    WIDTH = truncToInt(std::ceil(width * GFX_INV_SCALE));
    HEIGHT = truncToInt(std::ceil(height * GFX_INV_SCALE));
}

void Settings::setDoubleTapSensitivity(int sensitivity) {
    switch (sensitivity) {
        case 0: DOUBLE_TAP_RATIO = DOUBLE_TAP_RATIO_LOW; break;
        case 1: DOUBLE_TAP_RATIO = DOUBLE_TAP_RATIO_NORMAL; break;
        default: DOUBLE_TAP_RATIO = DOUBLE_TAP_RATIO_HIGH;
    }
}

void LevelTimer::StartTimer() {
    TimerPlayStartedAt = getTimer();
}

void LevelTimer::StartPause() {
    if (TimerPlayStartedAt != Never) TimerPauseStartedAt = getTimer();
}

void LevelTimer::EndPause() {
    // Without a pause under way there is nothing to add, so an extra call does no harm to the
    // total.
    if (TimerPauseStartedAt == Never) return;
    TimerPauseTotal += getTimer() - TimerPauseStartedAt;
    TimerPauseStartedAt = Never;
}

int LevelTimer::GetLevelTimeSeconds() const {
    if (TimerPlayStartedAt == Never) return GameSlot::NoTime;
    // Started at 1000, read at 9500 with 1500 of pauses: 7000 ms make 7 seconds, and a penalty of
    // 5 gives 12.
    return static_cast<int>((getTimer() - TimerPlayStartedAt - TimerPauseTotal) / MillisecondsPerSecond) + TimerPenalty;
}

std::string LevelTimer::GetFormattedTimeString(int seconds) {
    if (seconds < 0) return "---";
    const std::string digits = std::to_string(seconds);
    // The min() keeps the unsigned subtraction from wrapping: 7 becomes "007", while 1234 gets no
    // zeros and keeps its four digits.
    return std::string(TimeDigits - std::min(digits.size(), TimeDigits), '0') + digits;
}

void GlobalState::Init(Platform& host, Stage& stage) {
    platform = &host;
    rootStage = &stage;
    IS_ON_WINDOWS = host.device.edition() == Edition::Desktop;
    CurrentDay = host.device.weekday();
    measureScreen(stage.stageWidth, stage.stageHeight);
}

void GlobalState::ResetGameplay() {
    // Assigning to the base part resets the times and the penalty and leaves the rest of Utils
    // alone. PlayerCoins, RateOn and CheckPause keep their values here.
    static_cast<LevelTimer&>(*this) = {};
    IS_NEW_RECORD = false;
    PlayerItems = 0;
    PauseOn = RandomHelperOn = FreezeOn = CatOn = HelperOn = ShopOn = false;
}
