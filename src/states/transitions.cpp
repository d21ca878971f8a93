/*
 * Holds the order of the screens as a table: logos, story, title, map and level, with the ways
 * back. A row matches a finished screen by its type or condition and its choice, then names the
 * fade, the optional hooks and the maker of the next screen. The rows hold plain function pointers
 * and keep no state; the hooks pass on what the next screen needs through the shared Utils.
 */
#include "states/transitions.hpp"

#include "levels/level.hpp"
#include "sound_system.hpp"
#include "states/fading/level_complete_fade_state.hpp"
#include "states/fading/level_intro_fade_state.hpp"
#include "states/fading/quad_fade.hpp"
#include "states/intro/intro_state.hpp"
#include "states/level_state.hpp"
#include "states/logo_states.hpp"
#include "states/map_state.hpp"
#include "states/title/splash_state.hpp"
#include "utils.hpp"

namespace {

// Stands in a row's `from`, because a lost level ends with the same choice as one that was left.
// Any other kind of screen gives false before the flag is read.
bool isLostLevel(const Screen& screen) {
    const auto* host = dynamic_cast<const LevelState*>(&screen);
    return host && host->level().GAME_OVER_FLAG;
}

// The cast is unchecked, so use this only in a row whose `from` accepts nothing but a LevelState.
void saveLevel(Screen& host) {
    static_cast<LevelState&>(host).updateSlotDataAndSave();
}

void fadeMusic(Screen&) {
    SoundSystem::StopMusic();
}

void hurryMapMusic() {
    Utils.SpeedUpMapMusic = true;
}

/// A player who comes from the title has no victory tune to hear out.
void hurryMap() {
    // Half of the 120 frames that CutsceneDelayTime starts with.
    constexpr int ShortRevealDelay = 60;
    Utils.CutsceneDelayTime = ShortRevealDelay;
    hurryMapMusic();
}

// The order of rows matters where two fit. A lost level with choice Left also fits the last row,
// so the isLostLevel row must stand above it to give the black fade. A row without a choice
// matches 0. The Won row saves in onTrigger, while the level still exists to be saved.
constexpr Transition Transitions[]{
    {.from = isScreen<KorvelLogoState>, .fade = quadFade<LogoFadeState>, .to = newScreen<LogoState>},
    {.from = isScreen<LogoState>, .fade = quadFade<LogoFadeState>, .to = newScreen<IntroState>},
    {.from = isScreen<IntroState>,
     .choice = IntroState::PlayedOut,
     .fade = quadFade<WhiteFadeState>,
     .to = newScreen<SplashState, SplashState::Entrance::Drop>},
    {.from = isScreen<IntroState>,
     .choice = IntroState::Skipped,
     .fade = quadFade<WhiteQuickFadeState>,
     .onTrigger = fadeMusic,
     .to = newScreen<SplashState, SplashState::Entrance::Shortcut>},
    {.from = isScreen<SplashState>,
     .choice = SplashState::Idle,
     .fade = quadFade<WhiteFadeState>,
     .onTrigger = fadeMusic,
     .to = newScreen<IntroState>},
    {.from = isScreen<SplashState>,
     .choice = SplashState::Play,
     .fade = quadFade<WhiteFadeState>,
     .onTrigger = fadeMusic,
     .atSwitch = hurryMap,
     .to = newScreen<MapState>},
    {.from = isScreen<MapState>,
     .choice = MapState::QuitToTitle,
     .fade = quadFade<BlackFadeState>,
     .onTrigger = fadeMusic,
     .to = newScreen<SplashState, SplashState::Entrance::AtOnce>},
    {.from = isScreen<MapState>,
     .choice = MapState::PlayLevel,
     .fade = newFade<LevelIntroFadeState>,
     .onTrigger = fadeMusic,
     .to = newScreen<LevelState>},
    {.from = isScreen<LevelState>,
     .choice = LevelState::Won,
     .fade = newFade<LevelCompleteFadeState>,
     .onTrigger = saveLevel,
     .to = newScreen<MapState>},
    {.from = isLostLevel,
     .choice = LevelState::Left,
     .fade = quadFade<BlackFadeState>,
     .onTrigger = fadeMusic,
     .atSwitch = hurryMapMusic,
     .to = newScreen<MapState>},
    {.from = isScreen<LevelState>,
     .choice = LevelState::Left,
     .fade = quadFade<WhiteFadeState>,
     .onTrigger = fadeMusic,
     .atSwitch = hurryMapMusic,
     .to = newScreen<MapState>},
};

}  // namespace

std::unique_ptr<Screen> firstScreen() {
    return newScreen<KorvelLogoState>();
}

// The span only views the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const Transition> screenTransitions() {
    return Transitions;
}
