/*
 * Tells from a symbol's class alone how large it is, where its origin and middle lie, and which
 * mirror turns it to the right. Sizes and origins come from a table of exceptions, and a class
 * without a row silently gets the defaults of SymbolShape. Creatures are recognised by the game's
 * own symbol lists instead, so those lists affect placement as well.
 */
#include "assetc/layout/symbol_shapes.hpp"

#include <algorithm>

#include "levels/layout_symbols.hpp"

namespace assetc {

namespace {

// The 8 is half the height of 16: the centre of such a symbol lies that far above the floor it
// stands on.
constexpr SymbolShape centred(std::string_view symbolClass) {
    return {symbolClass, {16, 16}, 8, SymbolShape::Origin::Centre};
}

// The first row with a matching class wins. Fields that a row leaves out keep their defaults; the
// spots state a height of 0, which puts their origin right on the floor.
constexpr SymbolShape Shapes[] = {
    {"CheckeredSpotScript", {48, 16}, 0},
    {"SecretSpotScript", {48, 16}, 0},
    {"CatSpotScript", {48, 16}, 0},
    {"ExitScript", {32, 16}},
    {"ExitDynamicScript", {32, 16}},
    {"CloudSlopeArea3", {32, 16}},
    {"CloudSlopeArea4", {32, 16}},
    {"DoorScript", {16, 32}},
    {"GateScript", {32, 32}},
    {"BigGateScript", {32, 48}},
    {"LeverLeftScript", {32, 20}},
    {"LeverRightScript", {32, 20}},
    {"LeverTimedLeftScript", {32, 20}},
    {"LeverTimedRightScript", {32, 20}},
    {"LeverBigRightScript", {42, 20}},
    {"IceBigBlockCollisionScript", {32, 32}},
    {"HotMediumBrickScript", {32, 32}},
    {"GeiserRockScript", {32, 16}},
    {"PotScript", {32, 24}},
    {"YellowPlatformScript", {64, 8}},
    {"RedPlatformScript", {64, 8}},
    {"GreenPlatformScript", {64, 8}},
    {"BluePlatformScript", {48, 8}},
    {"CandleScript", {16, 24}},
    {"MediumCactusScript", {16, 32}},
    {"BigCactusScript", {16, 48}},
    {"TorchStandScript", {16, 32}},
    {"MinecartDecoration1", {32, 24}},
    {"ComputerScript1", {32, 32}},
    {"SkullDecorationScript1", {32, 16}},
    {"ChimneyDecorationScript1", {16, 24}},
    {"BoulderScript1", {24, 23}},
    {"PandaScript1", {32, 24}},
    {"RedShopIslanderScript1", {16, 31}},
    {.symbolClass = "WaterStreamCollisionScript1", .origin = SymbolShape::Origin::Upstream},
    {.symbolClass = "WaterVerticalStreamCollisionScript1", .origin = SymbolShape::Origin::Upstream},
    centred("CircularEngineScript"),
    centred("CircularCoinsScript"),
    centred("CircularRayScript"),
    centred("FireBrickScript"),
    centred("MisteryScript"),
    centred("AiScript1"),
    centred("YellowSlimeScript"),
    centred("WoodBeetleScript1"),
    centred("WoodBeetleScript2"),
    centred("FireFlameScript1"),
    centred("FireFlameScript2"),
    centred("SeaUrchinScript1"),
};

template <class Type>
bool isAmong(std::span<const SymbolRule<Type>> rules, std::string_view symbolClass) {
    return std::ranges::count(rules, symbolClass, &SymbolRule<Type>::symbolClass) > 0;
}

}  // namespace

SymbolShape shapeOf(std::string_view symbolClass) {
    // Matches any class that contains this text, ahead of the table, so a row for such a class
    // would have no effect. The result refers to the caller's string and must not outlive it.
    if (symbolClass.find("ShellOutsideScript") != symbolClass.npos) return centred(symbolClass);
    const SymbolShape* shape = std::ranges::find(Shapes, symbolClass, &SymbolShape::symbolClass);
    return shape == std::end(Shapes) ? SymbolShape{} : *shape;
}

bool facesRightByVerticalMirror(std::string_view symbolClass) {
    // Asks the class's rule what it makes of a symbol with `d` at -1, and takes a record of width
    // 1 as the sign that this mirror turns it to the right. A class outside NPCSymbols gives
    // false, and so is turned by a left-right mirror.
    const auto talker = std::ranges::find(NPCSymbols, symbolClass, &SymbolRule<NPCType>::symbolClass);
    return talker != NPCSymbols.end() && talker->recordOf({.d = -1}).width == 1;
}

// The distance from a symbol's x to its middle. It is 0 where x already marks the middle, as for
// creatures and centred shapes; a BigGateScript, 32 wide, gives 16.
double middleOf(std::string_view symbolClass) {
    const SymbolShape shape = shapeOf(symbolClass);
    const bool isCreature =
        symbolClass == "HeroScript" || isAmong(NPCSymbols, symbolClass) || isAmong(EnemySymbols, symbolClass);
    return isCreature || shape.origin == SymbolShape::Origin::Centre ? 0 : shape.size.x / 2;
}

}  // namespace assetc
