#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sprites/sprite_def.hpp"

class TextureAtlas;

namespace assetc {

/// The pictures that the game's code asks for.
struct Catalogue {
    struct Sprite {
        std::string name;
        const SpriteDef* definition = nullptr;
    };
    struct Still {
        std::string file;
        Picture picture;
    };

    std::vector<Sprite> sprites;
    std::vector<Still> stills;
};

/// Written during the build, from the game's sources, by cmake/write_catalogue.cmake.
Catalogue gameCatalogue();

/// The art file that draws each picture, and each clip by its prefix.
using PictureSources = std::map<std::string, std::string, std::less<>>;

/// A line for each picture that is not drawn, and for each clip with the wrong number of pictures. A sprite's line
/// names the file that draws its other clips, which is where the missing ones belong.
std::vector<std::string> checkPictures(const Catalogue& catalogue,
                                       const std::function<const TextureAtlas&(Atlas)>& atlases,
                                       const PictureSources& sources = {});

}  // namespace assetc
