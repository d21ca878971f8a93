#pragma once

#include <vector>

#include "assetc/common/command_line.hpp"

namespace assetc {

/// The commands that turn a folder of sources into the files that the game embeds.
std::vector<Command> compilers();

}  // namespace assetc
