#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "display/bitmap.hpp"

/// A sheet of named pictures. Its frames stay valid for as long as it lives, also while its texture is unloaded.
class TextureAtlas {
public:
    /// `png` must outlive the atlas. Throws if the XML description cannot be read.
    TextureAtlas(std::string_view png, std::string_view description);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// Null if no picture has that name.
    const Frame* find(std::string_view name) const;
    /// Throws if the picture is missing: that is a fault of the build, and there is no fallback.
    const Frame& frame(std::string_view name) const;
    /// The pictures whose names begin with `prefix`, in name order. Throws if there is none.
    std::span<const Frame> frames(std::string_view prefix) const;

    /// Frees the texture until something is drawn from it again.
    void unload() { bitmap.texture.reset(); }

private:
    Bitmap bitmap;
    /// In name order.
    std::vector<std::string> names;
    std::vector<Frame> pictures;
    /// Where each name is in `names`: texts look up a picture for every letter.
    std::unordered_map<std::string_view, std::size_t> placeOf;
};
