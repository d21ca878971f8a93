#include "states/transitions.hpp"

#include "levels/level.hpp"
#include "sound_system.hpp"
#include "states/fading/level_complete_fade_state.hpp"
#include "states/fading/quad_fade.hpp"
#include "states/intro/intro_state.hpp"
#include "states/level_state.hpp"
#include "states/logo_states.hpp"
#include "states/title/splash_state.hpp"
#include "utils.hpp"

namespace {

bool isLostLevel(const Screen& screen) {
    const auto* host = dynamic_cast<const LevelState*>(&screen);
    return host && host->level().GAME_OVER_FLAG;
}

void saveLevel(Screen& host) {
    static_cast<LevelState&>(host).updateSlotDataAndSave();
}

void fadeMusic(Screen&) {
    SoundSystem::StopMusic();
}

void hurryMapMusic() {
    Utils.SpeedUpMapMusic = true;
}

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
    // TODO(map): the three ways out of a level lead to the map
    {.from = isScreen<LevelState>,
     .choice = LevelState::Won,
     .fade = newFade<LevelCompleteFadeState>,
     .onTrigger = saveLevel,
     .to = newScreen<LevelState>},
    {.from = isLostLevel,
     .choice = LevelState::Left,
     .fade = quadFade<BlackFadeState>,
     .onTrigger = fadeMusic,
     .atSwitch = hurryMapMusic,
     .to = newScreen<LevelState>},
    {.from = isScreen<LevelState>,
     .choice = LevelState::Left,
     .fade = quadFade<WhiteFadeState>,
     .onTrigger = fadeMusic,
     .atSwitch = hurryMapMusic,
     .to = newScreen<LevelState>},
};

}  // namespace

std::unique_ptr<Screen> firstScreen() {
    return newScreen<KorvelLogoState>();
}

std::span<const Transition> screenTransitions() {
    return Transitions;
}
