#include "assetc/check_command.hpp"

#include <iostream>
#include <stdexcept>

#include "assetc/art/library.hpp"
#include "assetc/check/picture_check.hpp"
#include "assetc/layout_check/layout_check.hpp"
#include "platform/assets.hpp"
#include "texture_manager.hpp"

namespace assetc {

namespace {

using Faults = std::vector<std::string>;

/// Reads the art sources, not the built atlases, to tell where each picture is drawn.
PictureSources readPictureSources(Faults& faults) {
    try {
        return art::Library::load(std::filesystem::proximate(ASSETS_SOURCE_DIR "/art")).sourceFiles();
    } catch (const std::runtime_error& error) {
        faults.emplace_back(error.what());
        return {};
    }
}

Faults checkAtlases(const Assets& assets) {
    TextureManager::Init(assets);
    const Catalogue catalogue = gameCatalogue();
    std::cout << "Checking " << catalogue.sprites.size() << " sprites and " << catalogue.stills.size() << " stills\n";
    Faults faults;
    const PictureSources sources = readPictureSources(faults);
    const Faults pictures = checkPictures(catalogue, TextureManager::GetAtlas, sources);
    faults.insert(faults.end(), pictures.begin(), pictures.end());
    return faults;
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
