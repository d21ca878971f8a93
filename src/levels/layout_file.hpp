#pragma once

#include <string>
#include <string_view>

#include "levels/layout_clip.hpp"

class Assets;

/// Reads the layout of that name, such as "Map1_1". Throws `std::runtime_error` when it is missing or damaged.
LayoutClip loadLayout(const Assets& assets, std::string_view name);

/// Where among the assets the layout of that name is stored.
std::string layoutPath(std::string_view name);

// A stored layout is a line for each symbol: its class, its name, and then x, y, width, height, a, b, c and d, all
// separated by tabs. The transform is left out where it is the identity.
std::string encodeLayout(const LayoutClip& layout);
LayoutClip decodeLayout(std::string_view text);
