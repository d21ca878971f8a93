#include "assetc/check_command.hpp"

#include <iostream>
#include <stdexcept>

#include "assetc/check/picture_check.hpp"
#include "assetc/layout_check/layout_check.hpp"
#include "platform/assets.hpp"
#include "texture_manager.hpp"

namespace assetc {

namespace {

using Faults = std::vector<std::string>;

Faults checkAtlases(const Assets& assets) {
    TextureManager::Init(assets);
    const Catalogue catalogue = gameCatalogue();
    std::cout << "Checking " << catalogue.sprites.size() << " sprites and " << catalogue.stills.size() << " stills\n";
    return checkPictures(catalogue, TextureManager::GetAtlas);
}

/// The maps are read from their sources, so that a designer need not build between two checks.
Faults checkLevels(const Assets&) {
    return checkLayouts(projectLayoutCompiler(), projectLevelsFolder());
}

/// One for each kind of asset.
constexpr Faults (*Checks[])(const Assets&) = {checkAtlases, checkLevels};

}  // namespace

void checkAssets(const Arguments&) {
    std::size_t count = 0;
    for (const auto check : Checks) {
        const Faults faults = check(embeddedAssets());
        for (const std::string& fault : faults) std::cerr << fault << '\n';
        count += faults.size();
    }
    if (count > 0) throw std::runtime_error("Faults in the assets: " + std::to_string(count));
}

}  // namespace assetc
