/*
 * Owns the atlases in a fixed array indexed by `Atlas`. Init() fills every slot, the lookups and
 * unloads go through sheet(), and Shutdown() empties the slots again.
 */
#include "texture_manager.hpp"

#include <array>
#include <optional>
#include <string>

#include "platform/assets.hpp"

namespace {

// In the order of `Atlas`.
constexpr std::array SheetNames{"sprites", "hud", "intro", "intro2", "background", "map"};

std::array<std::optional<TextureAtlas>, SheetNames.size()> sheets;

TextureAtlas& sheet(Atlas atlas) {
    // value() throws if the slot is empty, as it is before Init() and after Shutdown().
    return sheets[static_cast<std::size_t>(atlas)].value();
}

}  // namespace

const Frame& Picture::frame() const {
    return sheet(atlas).frame(name);
}

namespace TextureManager {

void Init(const Assets& assets) {
    for (std::size_t index = 0; index < sheets.size(); ++index) {
        // Picture and description share a name: "atlases/hud.png" goes with "atlases/hud.xml".
        const std::string path = std::string("atlases/") + SheetNames[index];
        sheets[index].emplace(assets.get(path + ".png"), assets.get(path + ".xml"));
    }
}

void Shutdown() {
    for (auto& loaded : sheets) loaded.reset();
}

const TextureAtlas& GetAtlas(Atlas atlas) {
    return sheet(atlas);
}

void UnloadTexture() {
    sheet(Atlas::Background).unload();
    sheet(Atlas::Map).unload();
}

void UnloadIntroTexture() {
    sheet(Atlas::Intro).unload();
    sheet(Atlas::Intro2).unload();
}

}  // namespace TextureManager
