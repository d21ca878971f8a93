#pragma once

#include <span>
#include <string>

#include "base/geometry.hpp"

namespace playtest {

class FreshAssets;
struct Options;

/// Writes a PNG of a level as it starts, put together from views of the running game, with a path laid over it.
void drawLevel(FreshAssets& assets, const Options& options, std::span<const Point> path, const std::string& file);

/// The same of the world map, with the levels up to `options.revealed` on it.
void drawWorldMap(FreshAssets& assets, const Options& options, const std::string& file);

}  // namespace playtest
