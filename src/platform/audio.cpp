/*
 * Picks the sound files out of the assets and cuts each path down to a bare name.
 */
#include "platform/audio.hpp"

namespace {

constexpr std::string_view Folder = "sounds/";
constexpr std::string_view Extension = ".wav";

}  // namespace

std::vector<Asset> effectAssets(const Assets& assets) {
    std::vector<Asset> effects;
    for (Asset file : assets.startingWith(Folder)) {
        if (!file.path.ends_with(Extension)) continue;
        // "sounds/a/b.wav" becomes "a/b": a subfolder stays in the name.
        file.path.remove_prefix(Folder.size());
        file.path.remove_suffix(Extension.size());
        effects.push_back(file);
    }
    return effects;
}
