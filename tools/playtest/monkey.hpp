#pragma once

#include <map>
#include <string>

namespace playtest {

class FreshAssets;
struct Options;

struct MonkeyReport {
    int visits = 0;
    /// Frames spent on each kind of screen.
    std::map<std::string, int> framesOn;
};

/// Gives a level random input, and enters it again whenever it ends; or with `whole`, the program from its start.
/// Throws `std::runtime_error` when a position is no number, a fade does not end or the controls do not come back.
MonkeyReport playMonkey(FreshAssets& assets, const Options& options);

}  // namespace playtest
