#pragma once

namespace playtest {

class FreshAssets;
struct Options;

/// Gives a level random input, and enters it again whenever it ends. Throws `std::runtime_error` when a position is
/// no number or the controls do not come back. Returns how many visits it made.
int playMonkey(FreshAssets& assets, const Options& options);

}  // namespace playtest
