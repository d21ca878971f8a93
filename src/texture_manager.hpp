#pragma once

#include "display/texture_atlas.hpp"
#include "picture.hpp"

class Assets;

/// The six atlases. Their frames last from `Init` to `Shutdown`; a sheet's texture is loaded when it is first drawn,
/// and again after it has been unloaded.
namespace TextureManager {

void Init(const Assets& assets);
/// Must come before the renderer goes.
void Shutdown();

const TextureAtlas& GetAtlas(Atlas atlas);

/// Frees the textures that only one kind of screen draws: the levels' backgrounds and the world map.
void UnloadTexture();
/// Frees the textures of the logos and the story.
void UnloadIntroTexture();

}  // namespace TextureManager
