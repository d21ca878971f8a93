#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetc {

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace assetc
