#pragma once

#include "display/image.hpp"

struct BackdropSymbol;
struct LayoutSymbol;

/// One picture of a backdrop, where the layout puts it. A shaft of light flickers; any other stands still.
class BackgroundElement : public Image {
public:
    BackgroundElement(const BackdropSymbol& kind, const LayoutSymbol& symbol);

    bool flickers() const { return isLight; }
    /// Flickers, if it is a light.
    void update();

private:
    const bool isLight;
    int frames = 0;
};
