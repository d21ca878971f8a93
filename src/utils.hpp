#pragma once

#include <cstdint>
#include <string>

#include "display/clock.hpp"
#include "game_utils/game_slot.hpp"
#include "game_utils/language.hpp"
#include "game_utils/random.hpp"

class Container;
class Stage;
struct Platform;

/// The size of the screen, fixed at start.
struct ScreenMetrics {
    static constexpr int TILE_WIDTH = 16;
    static constexpr int TILE_HEIGHT = 16;

    /// Picks the zoom for a screen of that many device pixels.
    void measureScreen(double width, double height);

    double GFX_SCALE = 1;  ///< Device pixels per game pixel.
    double GFX_INV_SCALE = 1;
    int WIDTH = 0;  ///< In game pixels, rounded up.
    int HEIGHT = 0;
    int SCREEN_WIDTH = 0;  ///< In device pixels.
    int SCREEN_HEIGHT = 0;
};

/// Where things are drawn. The level or the map that owns a layer sets it here, and clears it when it ends.
struct DisplayLayers {
    Stage* rootStage = nullptr;
    Container* rootMovie = nullptr;  ///< In device pixels; holds the screens, fades and panels.
    Container* gameMovie = nullptr;  ///< In game pixels; holds the layers below, back to front.
    Container* backgroundWorld = nullptr;
    Container* backWorld = nullptr;
    Container* world = nullptr;
    Container* darkWorld = nullptr;
    Container* topWorld = nullptr;
};

/// What the device and the player have chosen.
struct Settings {
    /// Sets `DOUBLE_TAP_RATIO` for a value of `VARIABLE_DOUBLE_TAP`.
    void setDoubleTapSensitivity(int sensitivity);

    bool IS_ON_WINDOWS = false;  ///< Desktop mode, whatever the system: the keyboard steers.
    Language Lang = Language::English;
    bool EnableFontStrings = false;  ///< Texts are drawn by the system font, not the pixel fonts.
    bool SoundOn = true;
    bool MusicOn = true;
    double DOUBLE_TAP_RATIO = 1;  ///< Stretches the time in which a second tap makes the cat run.
};

/// Game code asks for a panel by raising its flag. The screen opens the panel, and lowers the flag when it closes.
struct PanelRequests {
    /// A panel stops both animation clocks.
    bool isPanelOn() const { return PauseOn || ShopOn || CatOn || HelperOn || RandomHelperOn || RateOn; }

    bool PauseOn = false;
    bool ShopOn = false;
    bool CatOn = false;
    bool HelperOn = false;
    bool RandomHelperOn = false;
    bool RateOn = false;
    bool CheckPause = false;  ///< The level or the map is to raise `PauseOn` as soon as it can.
    bool FreezeOn = false;    ///< The level stands still for a hit or a death; only `animationClock` stops.
};

/// Times a run by the device's clock, leaving out the pauses. It never stops: a reading measures up to now.
class LevelTimer {
public:
    void StartTimer();
    void StartPause();
    void EndPause();
    /// With the penalty; -1 while no run is timed.
    int GetLevelTimeSeconds() const;
    /// "007", or "---" for no time.
    static std::string GetFormattedTimeString(int seconds);

    int TimerPenalty = 0;  ///< In seconds.

private:
    static constexpr std::int64_t Never = -1;

    std::int64_t TimerPlayStartedAt = Never;
    std::int64_t TimerPauseStartedAt = Never;
    std::int64_t TimerPauseTotal = 0;
};

/// The level that is being played, and what has happened in it.
struct LevelRun {
    /// Every coin counts double, and the shop's prices expect that.
    void AddCoins(int amount) { PlayerCoins += 2 * amount; }
    void ItemCollected(int index) { PlayerItems |= itemBit(index); }
    bool isItemCollected(int index) const { return (PlayerItems & itemBit(index)) != 0; }

    int CurrentLevel = 1;
    int CurrentChapter = 1;  ///< The world, 1-6.
    int PlayerItems = 0;     ///< A bit for each collectible taken in this run.
    int PlayerCoins = 0;
    bool IS_NEW_RECORD = false;
    bool IS_GOLDEN_CAT = false;

    int SEA_LEVEL = 0;  ///< The y of the water's or the lava's surface, or 0.
    int SEA_X_SHIFT = 0;
    int MUD_LEVEL = 0;  ///< The y of the surface of the mud that the cat stands in.
    bool IS_DARK = false;
    bool IS_LAVA = false;
};

/// What one screen leaves for a later one. None of it is saved.
struct SessionMemory {
    int CurrentDay = 0;         ///< The weekday at start-up, from 0 for Sunday.
    int GAME_OVER_COUNTER = 0;  ///< Game overs in a row, all in level `GAME_OVER_AT_LEVEL`.
    int GAME_OVER_AT_LEVEL = 0;
    int RandomHelperCounter = 0;  ///< Levels started since a free helper was last offered.
    int CutsceneDelayTime = 120;  ///< Frames that the map waits before it reveals a level.
    bool GLIDE_ACHIEVEMENT_JUST_ONCE = false;
    bool SpeedUpMapMusic = false;
    bool NoMusicBeingPlayed = false;  ///< While set, requests for music are dropped.
    bool IS_GOOGLE_GAMES_LOGGED = false;
    bool IS_RANDOM_HELPER_AD = false;
};

/// The state that the whole game shares. It is valid while a `Services` lives.
struct GlobalState : ScreenMetrics, DisplayLayers, Settings, PanelRequests, LevelTimer, LevelRun, SessionMemory {
    void Init(Platform& host, Stage& stage);
    /// Prepares a new run of a level.
    void ResetGameplay();

    Platform* platform = nullptr;
    Clock animationClock;
    Clock freezeClock;  ///< Runs on while the level is frozen.
    Random random{1};
    GameSlot Slot;
};

extern GlobalState Utils;

/// Milliseconds since the program started. It stands still within a frame.
std::int64_t getTimer();
