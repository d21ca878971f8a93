/*
 * Builds the level's container tree in its constructor and clears the `Utils` pointers to it in
 * its destructor.
 */
#include "levels/world_layers.hpp"

#include "utils.hpp"

namespace {

/// Back to front.
constexpr Container* DisplayLayers::*Layers[] = {
    &DisplayLayers::backgroundWorld, &DisplayLayers::backWorld, &DisplayLayers::world,
    &DisplayLayers::darkWorld,       &DisplayLayers::topWorld,
};

}  // namespace

WorldLayers::WorldLayers() {
    gameMovie.setScale(Utils.GFX_SCALE);
    Utils.rootMovie->addChild(gameMovie);
    Utils.gameMovie = &gameMovie;
    for (const auto layer : Layers) Utils.*layer = &gameMovie.emplace<Container>();
}

WorldLayers::~WorldLayers() {
    // `gameMovie` is destroyed right after this body, so no pointer may outlast it.
    for (const auto layer : Layers) Utils.*layer = nullptr;
    Utils.gameMovie = nullptr;
}
