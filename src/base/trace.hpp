#pragma once

#include <string_view>

/// A line for a developer's eyes: written to stderr in a debug build, and nowhere in any other.
void trace(std::string_view line);
