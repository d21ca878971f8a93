#pragma once

#include <memory>

#include "display/container.hpp"
#include "display/image.hpp"
#include "picture.hpp"
#include "states/state.hpp"

enum class FadePace {
    /// Five steps of opacity each way, over 20 frames.
    Gradual,
    /// Opaque at once, and gone again on the third frame of the new screen.
    Flash,
};

struct QuadFadeDef {
    Picture picture;
    FadePace pace = FadePace::Gradual;
};

inline constexpr QuadFadeDef WhiteFadeState{"whiteQuad"_hud};
inline constexpr QuadFadeDef LogoFadeState{"logoQuad"_hud};
inline constexpr QuadFadeDef BlackFadeState{"blackQuad"_hud};
inline constexpr QuadFadeDef WhiteQuickFadeState{"whiteQuad"_hud, FadePace::Flash};

/// Hides the exchange of two screens behind one flat colour. It counts its own updates, so no pause slows it.
class QuadFade : public IState {
public:
    explicit QuadFade(const QuadFadeDef& def);

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

private:
    /// These tell whether their half of the fade is over.
    bool cover();
    bool uncover();

    FadePace pace;
    Container container;
    Image fader;
    int delayCounter = 0;
    int alphaCounter = 0;
};

template <const QuadFadeDef& Def>
std::unique_ptr<IState> quadFade() {
    return std::make_unique<QuadFade>(Def);
}
