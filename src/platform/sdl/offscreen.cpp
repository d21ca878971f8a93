/*
 * Pairs a surface in memory with SDL's software renderer and lets a stage draw through
 * `SdlRenderer`. The pixels change only in `draw`, so call it before reading a colour or saving.
 * The stage is held by reference and must outlive this object.
 */
#include "platform/sdl/offscreen.hpp"

#include <SDL_image.h>

#include "display/stage.hpp"
#include "platform/sdl/sdl_renderer.hpp"

struct Offscreen::Parts {
    // Declared first so that it is destroyed last: the renderer draws into this surface.
    OwnedSurface surface;
    std::unique_ptr<SdlRenderer> renderer;
};

Offscreen::Offscreen(const Stage& stage, ScreenSize size) : stage(stage), parts(std::make_unique<Parts>()) {
    parts->surface.reset(
        orThrow(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 0, SDL_PIXELFORMAT_RGB888), "draw"));
    OwnedRenderer renderer(orThrow(SDL_CreateSoftwareRenderer(parts->surface.get()), "draw"));
    // The screen has the stage's size, not the surface's, so a surface of another shape gets the
    // stage letterboxed.
    parts->renderer = SdlRenderer::create(std::move(renderer), {stage.stageWidth, stage.stageHeight});
}

Offscreen::~Offscreen() = default;

ScreenSize Offscreen::size() const {
    return {parts->surface->w, parts->surface->h};
}

void Offscreen::draw() {
    stage.render(*parts->renderer);
}

Color Offscreen::colorAt(int x, int y) const {
    const SDL_Surface& surface = *parts->surface;
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) throw std::out_of_range("no such pixel");
    // `pitch` counts bytes, so it is divided into pixels. The format's top byte carries no colour,
    // and the mask drops it.
    return static_cast<const Color*>(surface.pixels)[y * (surface.pitch / sizeof(Color)) + x] & White;
}

void Offscreen::savePng(const std::string& path) const {
    if (IMG_SavePNG(parts->surface.get(), path.c_str()) != 0) throwSdlError("write " + path);
}
