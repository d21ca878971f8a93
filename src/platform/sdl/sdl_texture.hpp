#pragma once

#include <optional>

#include "base/handle.hpp"
#include "display/bitmap.hpp"
#include "display/color.hpp"
#include "platform/sdl/indexed_pixels.hpp"
#include "platform/sdl/sdl_handles.hpp"

/// An SDL renderer. Its textures go with it, even those that a bitmap still holds.
struct RenderContext : Trackable {
    explicit RenderContext(OwnedRenderer renderer) : renderer(std::move(renderer)) {}

    OwnedRenderer renderer;
};

/// A bitmap as one SDL renderer holds it, with the pixels kept at hand.
class SdlTexture : public Texture {
public:
    SdlTexture(RenderContext& context, const Bitmap& bitmap);
    ~SdlTexture() override;

    /// The bitmap's texture, uploaded first if this context has none yet.
    static SdlTexture& of(const Bitmap& bitmap, RenderContext& context);

    SDL_Texture* get() const { return texture.get(); }
    /// 0xAARRGGBB.
    std::uint32_t pixelAt(int x, int y) const;
    bool isOneColor(const Frame::Cell& cell) const;

private:
    Handle<RenderContext> owner;
    std::optional<IndexedPixels> pixels;
    OwnedTexture texture;
};

OwnedSurface decodePng(std::string_view png);
