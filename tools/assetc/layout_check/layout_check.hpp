#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/layout/layout_compiler.hpp"

namespace assetc {

/// The maps of the checkout that this program was built from, and a compiler for them that knows its compiled art.
std::filesystem::path projectLevelsFolder();
LayoutCompiler projectLayoutCompiler();

/// The level that is played on the layout of that name, if any.
std::optional<int> levelOfLayout(std::string_view name);

/// A line for each thing in the layout that would crash or hang the game, or lose a collectable.
std::vector<std::string> checkLayout(const CompiledLayout& layout);

/// Compiles and checks every map below the folder.
std::vector<std::string> checkLayouts(const LayoutCompiler& compiler, const std::filesystem::path& folder);

}  // namespace assetc
