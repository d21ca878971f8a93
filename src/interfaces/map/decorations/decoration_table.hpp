#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "interfaces/map/map_piece.hpp"

/// When a decoration is on the map, and who says where.
struct DecorationRule {
    enum class Kind {
        Always,
        /// Always, wherever the layout puts one. The others ignore the position of their symbol.
        Scattered,
        OnceRevealed,
        /// A door or a cover: the level's reveal takes a copy of it away.
        UntilEarned,
    };

    Kind kind = Kind::Always;
    int level = 0;

    friend constexpr bool operator==(DecorationRule, DecorationRule) = default;
};

constexpr DecorationRule onceRevealed(int level) {
    return {DecorationRule::Kind::OnceRevealed, level};
}

/// A road, a shore or a group of props on the world map.
struct MapDecorationDef {
    std::string_view id;
    /// What stands for it in the layout.
    std::string_view symbol;
    DecorationRule rule;
    /// Back to front.
    std::initializer_list<PieceDef> pieces;
};

/// The decorations of one level are in the order in which its reveal builds them.
std::span<const MapDecorationDef> mapDecorationTable();
/// Null for any other symbol.
const MapDecorationDef* decorationOfSymbol(std::string_view symbolClass);
