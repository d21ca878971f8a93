#pragma once

#include <span>
#include <string_view>

#include "levels/layout_clip.hpp"
#include "levels/script_types.hpp"

/// How a record takes its position from its symbol's.
struct Anchor {
    enum class Rounding { AsPlaced, TowardZero, Nearest };

    Rounding rounding = Rounding::AsPlaced;
    /// Added before rounding: from the symbol's origin to the corner of the thing that it stands for.
    Point offset;
    /// Added after rounding.
    Point nudge;

    Point positionOf(const LayoutSymbol& symbol) const;
};

/// Where one field of a record comes from: a fixed number, or something read off the symbol.
class FieldSource {
public:
    using Reader = double (*)(const LayoutSymbol&);

    constexpr FieldSource(int number = 0) : number(number) {}
    constexpr FieldSource(Reader reader) : reader(reader) {}

    double valueFor(const LayoutSymbol& symbol) const { return reader ? reader(symbol) : number; }

private:
    int number = 0;
    Reader reader = nullptr;
};

/// How the symbols of one class become placement records.
template <class Type>
struct SymbolRule {
    std::string_view symbolClass;
    Type type;
    Anchor anchor;
    FieldSource width;
    FieldSource height;
    FieldSource rotation;
    FieldSource ai;

    GenericScript<Type> recordOf(const LayoutSymbol& symbol) const {
        const auto [x, y] = anchor.positionOf(symbol);
        return {type,
                x,
                y,
                width.valueFor(symbol),
                height.valueFor(symbol),
                rotation.valueFor(symbol),
                static_cast<int>(ai.valueFor(symbol))};
    }
};

// The vocabulary of a level layout, apart from the tiles and the single values that the parser knows itself.
extern const std::span<const SymbolRule<CollisionType>> CollisionSymbols;
extern const std::span<const SymbolRule<DecorationType>> DecorationSymbols;
extern const std::span<const SymbolRule<ItemType>> ItemSymbols;
extern const std::span<const SymbolRule<EnemyType>> EnemySymbols;
extern const std::span<const SymbolRule<int>> GroupSymbols;
extern const std::span<const SymbolRule<NPCType>> NPCSymbols;

/// Whether the class is one that makes no record, because objects and backdrops look for it in the layout themselves.
bool isMarkerSymbol(std::string_view symbolClass);
