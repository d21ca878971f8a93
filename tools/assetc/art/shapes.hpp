#pragma once

#include <string_view>

#include "assetc/art/scope.hpp"

namespace assetc::art {

bool isShape(std::string_view name);

/// Draws a shape. It takes its geometry, colours and options out of `arguments`, and leaves the other words.
Picture drawShape(std::string_view name, Words& arguments, const Scope& scope);

}  // namespace assetc::art
