#pragma once

#include <iosfwd>

#include "playtest/options.hpp"

namespace playtest {

/// Measures the game: the cost of a step and of building a level, the batches of a frame, what the steady loop
/// allocates, the executable's size and, when there is a display, the window against a bare loop of SDL.
void runBench(const Options& options, std::ostream& out);
/// The window's part, played on that level: the first frame, the steps a second, the processor and the memory.
void runBenchWindow(const Options& options, std::ostream& out);

}  // namespace playtest
