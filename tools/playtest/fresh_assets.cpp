/*
 * Puts freshly compiled layouts in front of the embedded assets, so that a lookup finds them
 * first.
 */
#include "playtest/fresh_assets.hpp"

#include <algorithm>
#include <iostream>

#include "levels/layout_file.hpp"

namespace playtest {

FreshAssets::FreshAssets(std::filesystem::path maps)
    : maps(std::move(maps)), files(embeddedAssets().startingWith("")), view(files) {}

void FreshAssets::refresh(const std::string& name) {
    const auto map = maps / (name + ".tmx");
    // Each layout is compiled once at most: a map edited after that needs a new object.
    if (!std::filesystem::exists(map) || std::ranges::count(texts, layoutPath(name)) > 0) return;
    if (!compiler) compiler = assetc::projectLayoutCompiler();

    const assetc::CompiledLayout layout = compiler->compileFile(map);
    for (const std::string& fault : assetc::checkLayout(layout)) std::cout << "warning: " << fault << '\n';

    // The first file of a path is the one that is found.
    files.insert(files.begin(), {texts.emplace_back(layoutPath(name)), texts.emplace_back(encodeLayout(layout.clip))});
    // Made again because the insertion has changed the vector behind it.
    view = Assets(files);
}

}  // namespace playtest
