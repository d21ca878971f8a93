#pragma once

#include <memory>

#include "base/direction.hpp"
#include "base/geometry.hpp"
#include "sound_ids.hpp"

class Hero;
class Level;
struct SpriteDef;

/// The six playable cats, in the order in which they join and are saved.
enum class Cat { Grey, Big, Water, Dark, Small, Glide };
inline constexpr int CatCount = 6;

/// The cat's contact box in each pose, from its top-left corner.
struct ContactBoxes {
    Rect ground{1, -1, 14, 17};
    Rect air{1, -3, 14, 15};
    Rect wallOnLeft{5, 1, 14, 14};
    Rect wallOnRight{-3, 1, 14, 14};
};

/// What sets one cat apart from the others, as far as numbers can tell it.
struct CatTraits {
    Cat cat;
    const SpriteDef& sprite;
    SoundId voice;
    /// The rows that one climb may rise.
    int climb_max_value = 3;
    /// How far above the cat's top its stars circle.
    int stun_y_offset = -8;
    Rect tileBox{4, 0, 8, 16};
    ContactBoxes contactBoxes{};
};

const CatTraits& traitsOf(Cat cat);

std::unique_ptr<Hero> makeHero(Cat cat, Level& level, double x, double y, Direction direction);
