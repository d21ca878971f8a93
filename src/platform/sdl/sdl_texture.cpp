/*
 * Gives a bitmap its SDL texture for one render context, along with a copy of the pixels that can
 * be read back. The bitmap itself holds the result, so later draws in the same context reuse it,
 * and a draw in another context replaces it. PNG data and raw pixels are brought to one pixel
 * format before they are indexed and uploaded.
 */
#include "platform/sdl/sdl_texture.hpp"

#include <tuple>

#include <SDL_image.h>

namespace {

constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int BytesPerPixel = SDL_BYTESPERPIXEL(PixelFormat);

// PNG data takes precedence over raw pixels.
OwnedSurface pixelsOf(const Bitmap& bitmap) {
    if (!bitmap.png.empty()) return decodePng(bitmap.png);

    OwnedSurface surface(
        orThrow(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 0, PixelFormat), "hold a picture"));
    // The source rows are tightly packed, while the surface may pad its own.
    SDL_ConvertPixels(bitmap.width, bitmap.height, PixelFormat, bitmap.pixels.data(), bitmap.width * BytesPerPixel,
                      PixelFormat, surface->pixels, surface->pitch);
    return surface;
}

}  // namespace

OwnedSurface decodePng(std::string_view png) {
    // SDL_TRUE has SDL_image close the stream, also when decoding fails.
    const OwnedSurface decoded(orThrow(IMG_LoadTyped_RW(streamOf(png), SDL_TRUE, "PNG"), "decode a picture"));
    return OwnedSurface(orThrow(SDL_ConvertSurfaceFormat(decoded.get(), PixelFormat, 0), "decode a picture"));
}

SdlTexture::SdlTexture(RenderContext& context, const Bitmap& bitmap) : owner(&context) {
    // The decoded surface goes once it is uploaded: the renderer holds the texture's own copy, and a compact one is
    // kept here to read.
    const OwnedSurface surface = pixelsOf(bitmap);
    pixels.emplace(static_cast<const std::uint32_t*>(surface->pixels), surface->w, surface->h,
                   surface->pitch / BytesPerPixel);
    texture.reset(orThrow(SDL_CreateTextureFromSurface(context.renderer.get(), surface.get()), "upload a picture"));
    SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(get(), bitmap.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SdlTexture::~SdlTexture() {
    // Destroying a renderer frees its textures, so once the owner is gone the pointer is dropped
    // without a second free.
    if (!owner) std::ignore = texture.release();
}

SdlTexture& SdlTexture::of(const Bitmap& bitmap, RenderContext& context) {
    const auto* held = dynamic_cast<SdlTexture*>(bitmap.texture.get());
    // Replacing the texture ends any reference handed out earlier for this bitmap.
    if (!held || held->owner.get() != &context) bitmap.texture = std::make_unique<SdlTexture>(context, bitmap);
    return static_cast<SdlTexture&>(*bitmap.texture);
}

std::uint32_t SdlTexture::pixelAt(int x, int y) const {
    return pixels->at(x, y);
}

bool SdlTexture::isOneColor(const Frame::Cell& cell) const {
    return pixels->isOneColor(cell);
}
