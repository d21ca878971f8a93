#pragma once

#include <array>

#include "display/renderer.hpp"
#include "platform/screen_size.hpp"
#include "platform/sdl/sdl_texture.hpp"

/// Scales the game's screen into an SDL renderer's output, between black bars. A subclass puts the quads there.
class SdlRenderer : public Renderer {
public:
    /// Picks the subclass that suits the SDL renderer.
    static std::unique_ptr<SdlRenderer> create(OwnedRenderer renderer, ScreenSize screen);

    void beginFrame(Color clearColor) override;
    void setClip(const std::optional<Rect>& box) override;
    void draw(const DrawnQuad& quad) override;
    void endFrame() override;

protected:
    SdlRenderer(OwnedRenderer renderer, ScreenSize screen);

    /// The quad has no filter, and is not empty.
    virtual void paint(const DrawnQuad& quad) = 0;
    /// Hands SDL whatever `paint` has held back.
    virtual void flush() {}

    /// Sends what follows to a box of the current render target, under the current clip.
    void aimAt(const Rect& box);
    /// Where the screen lies in the output.
    Rect outputBox() const;
    /// The quad's corners in the render target, clockwise from its cell's top left. Those of an upright quad lie on
    /// whole pixels, so that neighbours meet without a seam and no sample falls outside the cell.
    std::array<Point, 4> cornersOf(const DrawnQuad& quad) const;
    /// The pixels of the render target that a box of the screen covers.
    SDL_Rect pixelsOf(const Rect& box) const;
    void fill(const SDL_Rect& box, SDL_Color color);

    static bool isUpright(const Transform& transform);
    static SDL_Color colorOf(Color color, double alpha);

    SDL_Renderer* sdl() const { return context.renderer.get(); }
    SdlTexture& textureOf(const Bitmap& bitmap) { return SdlTexture::of(bitmap, context); }

    const ScreenSize screen;

private:
    Rect screenBox() const { return {0, 0, 1.0 * screen.width, 1.0 * screen.height}; }
    void applyClip();
    void drawFiltered(const DrawnQuad& quad);

    RenderContext context;
    Transform toTarget;
    std::optional<Rect> clip;
};
