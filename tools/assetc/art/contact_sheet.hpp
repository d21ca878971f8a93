#pragma once

#include "assetc/common/command_line.hpp"

namespace assetc::art {

/// `assetc sheet PATTERN OUT.png [OPTION...]`: draws pictures straight from the sources, enlarged and labelled.
void writeContactSheet(const Arguments& arguments);

}  // namespace assetc::art
