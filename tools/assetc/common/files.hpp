#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

std::string readFile(const std::filesystem::path& path);

/// Makes the folder if need be. A file that already holds these bytes is left alone, so that nothing is rebuilt for it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Every file below `folder` with this extension (".art"), in name order.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace assetc
