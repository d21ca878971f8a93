#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "assetc/layout_check/layout_check.hpp"
#include "platform/assets.hpp"

namespace playtest {

/// The game's assets, with layouts that can be compiled anew from their maps, so that an edit needs no build.
class FreshAssets {
public:
    explicit FreshAssets(std::filesystem::path maps = assetc::projectLevelsFolder());
    FreshAssets(const FreshAssets&) = delete;
    FreshAssets& operator=(const FreshAssets&) = delete;

    /// Compiles the layout of that name, if its map is at hand, and warns of what the layout check finds in it.
    void refresh(const std::string& name);

    const Assets& assets() const { return view; }

private:
    std::filesystem::path maps;
    std::optional<assetc::LayoutCompiler> compiler;
    /// The paths and bytes of what has been compiled.
    std::deque<std::string> texts;
    std::vector<Asset> files;
    Assets view;
};

}  // namespace playtest
