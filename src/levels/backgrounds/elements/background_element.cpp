/*
 * Shows one atlas picture at whole-pixel coordinates, fitted to the layout symbol as far as its
 * kind allows, and alternates between two alphas if the kind is a flickering light.
 */
#include "levels/backgrounds/elements/background_element.hpp"

#include "base/numbers.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"
#include "levels/layout_clip.hpp"
#include "picture.hpp"

namespace {

constexpr int FlickerFrames = 3;
constexpr double BrightAlpha = 0.4;
constexpr double DimAlpha = 0.2;

}  // namespace

BackgroundElement::BackgroundElement(const BackdropSymbol& kind, const LayoutSymbol& symbol)
    : Image(Picture{Atlas::Background, kind.frame}.frame()), isLight(kind.light == BackdropSymbol::Light::Flickers) {
    using enum BackdropSymbol::Fit;
    setPosition(truncToInt(symbol.x), truncToInt(symbol.y));
    if (kind.fit != Fixed && symbol.isFlipped()) scaleX = -1;
    // A layout size below 1 leaves the picture at its own.
    if (kind.fit == Stretched && symbol.width >= 1) setWidth(truncToInt(symbol.width));
    if ((kind.fit == Stretched || kind.fit == Taller) && symbol.height >= 1) setHeight(truncToInt(symbol.height));
}

void BackgroundElement::update() {
    if (!isLight) return;
    frames = (frames + 1) % (2 * FlickerFrames);
    // The counter runs 1, 2, 3, 4, 5, 0: the alpha goes bright at 3, dim at 0, and holds in
    // between.
    if (frames % FlickerFrames == 0) setAlpha(frames == FlickerFrames ? BrightAlpha : DimAlpha);
}
