#pragma once

#include "levels/cutscenes/sequence_cutscene.hpp"

/// A visit to the shop keeper: his greeting, the coin shop, and his farewell.
class ShopCutscene final : public SequenceCutscene {
public:
    ShopCutscene(Level& level, const Entity& keeper);
};
