#pragma once

#include <vector>

#include "platform/sdl/sdl_renderer.hpp"

/// Sends each run of quads that share a texture to the graphics card as one batch of triangles.
class GpuRenderer : public SdlRenderer {
public:
    GpuRenderer(OwnedRenderer renderer, ScreenSize screen) : SdlRenderer(std::move(renderer), screen) {}

    /// How many batches have gone to the card since this renderer was made.
    int batchesSent() const { return batches; }

protected:
    void paint(const DrawnQuad& quad) override;
    void flush() override;

private:
    const Bitmap* batchBitmap = nullptr;
    std::vector<SDL_Vertex> batch;
    int batches = 0;
};
