#pragma once

#include <string_view>

/// Tells the player of a trouble, in one line on stderr.
void report(std::string_view trouble);
