#pragma once

#include "display/texture_atlas.hpp"
#include "picture.hpp"

class Assets;

/// The five atlases. Their frames last from `Init` to `Shutdown`; a sheet's texture is loaded when it is first drawn,
/// and again after it has been unloaded.
namespace TextureManager {

void Init(const Assets& assets);
/// Must come before the renderer goes.
void Shutdown();

const TextureAtlas& GetAtlas(Atlas atlas);

/// Frees the background sheet's texture, which only levels need.
void UnloadTexture();
/// Frees the textures of the logos and the story.
void UnloadIntroTexture();

}  // namespace TextureManager
