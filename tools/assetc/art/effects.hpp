#pragma once

#include <string_view>

#include "assetc/art/scope.hpp"

namespace assetc::art {

/// Whether `word` is an effect: "flipx", "outline=k", or a colour swap such as "gS>oB".
bool isEffect(std::string_view word);

Picture applyEffect(std::string_view word, const Picture& picture, const Scope& scope);

}  // namespace assetc::art
