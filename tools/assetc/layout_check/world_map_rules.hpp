#pragma once

#include <string>
#include <vector>

#include "assetc/layout/layout_compiler.hpp"

namespace assetc {

/// A line for each thing that the world map lacks, such as a button or a road, or that the game would pass over.
std::vector<std::string> checkWorldMap(const CompiledLayout& layout);

}  // namespace assetc
