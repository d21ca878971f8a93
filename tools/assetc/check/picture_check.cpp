/*
 * Compares the clips and stills of a catalogue with the pictures in the atlases, and gives one
 * line of text per mismatch. For each sprite, checkPictures first judges all clips with faultOf.
 * If some fail, whereDrawn looks up the files of the clips that passed, as a hint for the message.
 * Mismatches are collected rather than thrown, so one run shows them all, and an empty result
 * means that everything matched.
 */
#include "assetc/check/picture_check.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "display/texture_atlas.hpp"

namespace assetc {

namespace {

// Gives nothing when the clip is in order. A runtime_error from the atlas becomes the fault's
// text.
std::optional<std::string> faultOf(const ClipDef& clip, const TextureAtlas& atlas) {
    int drawn = 0;
    try {
        drawn = int(atlas.frames(clip.prefix).size());
    } catch (const std::runtime_error& missing) {
        return missing.what();
    }
    // Every duration needs a picture: a minimum of 2 with 4 durations asks for 4.
    const int least = std::max(clip.minFrames, int(clip.durations.size()));
    const std::string count =
        '"' + std::string(clip.prefix) + "\" has " + std::to_string(drawn) + " pictures, but needs ";
    // A `frames` of 0 sets no exact number. A clip that has its exact number must still reach the
    // minimum below.
    if (clip.frames > 0 && drawn != clip.frames) return count + "exactly " + std::to_string(clip.frames);
    if (drawn < least) return count + "at least " + std::to_string(least);
    return std::nullopt;
}

/// Where the sprite's sound clips are drawn, as "in FILE" or "in FILE and FILE".
std::string whereDrawn(const SpriteDef& sprite, const std::vector<bool>& isFaulty, const PictureSources& sources) {
    // A set names each file once and in a steady order.
    std::set<std::string> files;
    auto faulty = isFaulty.begin();
    for (const ClipDef& clip : sprite.clips) {
        const auto source = sources.find(clip.prefix);
        // The step forward comes first in the condition, so that it happens for every clip. Behind
        // the other test it could be skipped, and the flags would slip against the clips.
        if (!*faulty++ && source != sources.end()) files.insert(source->second);
    }
    std::string where;
    for (const std::string& file : files) where.append(where.empty() ? " in " : " and ").append(file);
    return where;
}

}  // namespace

std::vector<std::string> checkPictures(const Catalogue& catalogue,
                                       const std::function<const TextureAtlas&(Atlas)>& atlases,
                                       const PictureSources& sources) {
    std::vector<std::string> faults;
    for (const auto& [name, sprite] : catalogue.sprites) {
        // The clips are all judged before a fault is written, because the note depends on which of
        // them passed.
        std::vector<std::optional<std::string>> found;
        std::vector<bool> isFaulty;
        for (const ClipDef& clip : sprite->clips) {
            found.push_back(faultOf(clip, atlases(sprite->atlas)));
            isFaulty.push_back(found.back().has_value());
        }
        if (std::ranges::count(isFaulty, true) == 0) continue;
        const std::string where = whereDrawn(*sprite, isFaulty, sources);
        // `where` brings its own leading space. It is empty when no sound clip has a known file,
        // and the note is then left out.
        const std::string note = where.empty() ? "" : " (the sprite's other pictures are drawn" + where + ")";
        for (const auto& fault : found) {
            if (fault) faults.push_back(name + ": " + *fault + note);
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
