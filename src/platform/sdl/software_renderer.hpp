#pragma once

#include "platform/sdl/sdl_renderer.hpp"

/// Draws without a graphics card, where every pixel costs.
///
/// A frame starts on a small canvas with one pixel for each game pixel, which is enlarged once. Only from the first
/// quad that is finer than that, such as system-font text, does it draw at the output's own size.
class SoftwareRenderer : public SdlRenderer {
public:
    SoftwareRenderer(OwnedRenderer renderer, ScreenSize screen);

    void beginFrame(Color clearColor) override;
    void endFrame() override;

protected:
    void paint(const DrawnQuad& quad) override;

private:
    void leaveCanvas();
    /// Fills the quad, if it is an upright box of one colour.
    bool fillIfFlat(const DrawnQuad& quad);
    void copyUpright(const DrawnQuad& quad, SDL_Texture* texture);
    void copyTurned(const DrawnQuad& quad, SDL_Texture* texture);

    /// Null on a screen whose game pixel is not known.
    OwnedTexture canvas;
    bool isOnCanvas = false;
};
