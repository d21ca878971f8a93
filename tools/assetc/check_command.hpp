#pragma once

#include "assetc/common/command_line.hpp"

namespace assetc {

/// `assetc check`: holds the assets that were built into this program against what the game's code asks of them.
void checkAssets(const Arguments&);

}  // namespace assetc
