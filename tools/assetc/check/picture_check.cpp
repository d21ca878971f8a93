#include "assetc/check/picture_check.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "display/texture_atlas.hpp"

namespace assetc {

namespace {

std::optional<std::string> faultOf(const ClipDef& clip, const TextureAtlas& atlas) {
    int drawn = 0;
    try {
        drawn = int(atlas.frames(clip.prefix).size());
    } catch (const std::runtime_error& missing) {
        return missing.what();
    }
    const int least = std::max(clip.minFrames, int(clip.durations.size()));
    const std::string count =
        '"' + std::string(clip.prefix) + "\" has " + std::to_string(drawn) + " pictures, but needs ";
    if (clip.frames > 0 && drawn != clip.frames) return count + "exactly " + std::to_string(clip.frames);
    if (drawn < least) return count + "at least " + std::to_string(least);
    return std::nullopt;
}

}  // namespace

std::vector<std::string> checkPictures(const Catalogue& catalogue,
                                       const std::function<const TextureAtlas&(Atlas)>& atlases) {
    std::vector<std::string> faults;
    for (const auto& [name, sprite] : catalogue.sprites) {
        for (const ClipDef& clip : sprite->clips) {
            if (const auto fault = faultOf(clip, atlases(sprite->atlas))) faults.push_back(name + ": " + *fault);
        }
    }
    for (const auto& [file, picture] : catalogue.stills) {
        if (!atlases(picture.atlas).find(picture.name)) {
            faults.push_back(file + ": its atlas has no picture named \"" + std::string(picture.name) + '"');
        }
    }
    return faults;
}

}  // namespace assetc
