#include "states/transitions.hpp"

#include "states/fading/quad_fade.hpp"
#include "states/logo_states.hpp"

namespace {

constexpr Transition Transitions[]{
    {.from = isScreen<KorvelLogoState>, .fade = quadFade<LogoFadeState>, .to = newScreen<LogoState>},
};

}  // namespace

std::unique_ptr<Screen> firstScreen() {
    return newScreen<KorvelLogoState>();
}

std::span<const Transition> screenTransitions() {
    return Transitions;
}
