/*
 * Holds the tables that say, for each symbol class, which record it becomes and how each of the
 * record's fields is filled. A row joins an anchor, which turns the symbol's origin into a
 * position, with up to four field sources, which are fixed numbers or small readers run on the
 * symbol. `SymbolRule::recordOf` puts the two together when a symbol is converted, so the tables
 * themselves are constant and keep no state. The rows stay private here and are reached through
 * the spans near the end. Classes that yield no record are recognised by `isMarkerSymbol` instead.
 */
#include "levels/layout_symbols.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "levels/backgrounds/backdrop_symbols.hpp"

namespace {

// The shift is added before the fraction is cut, and the order shows near zero. With x = 5.5 and
// dx = -8 the sum is -2.5, which becomes -2, while cutting first would give 5 - 8 = -3.
constexpr Anchor wholeAt(double dx, double dy) {
    return {Anchor::Rounding::TowardZero, {dx, dy}};
}

// Keeps the fraction of the position. Rows that use this anchor and also record a size take the
// unrounded `Width` and `Height`, so an area covers just what was drawn.
constexpr Anchor AsPlaced{Anchor::Rounding::AsPlaced};
// Rounds x and y each to the closest whole number, with no shift: 10.6 becomes 11, where `Whole`
// gives 10. A row that changes from one to the other can therefore move its object by one unit.
constexpr Anchor Nearest{Anchor::Rounding::Nearest};
// Cuts the fraction without any shift. Cutting goes toward zero and not downward, so 10.6 becomes
// 10 and -10.6 becomes -10.
constexpr Anchor Whole = wholeAt(0, 0);
// Shifts the symbol's origin by -8 in x and 3 in y, and then cuts the fraction. A symbol at (100,
// 50.7) gives a record at (92, 53).
constexpr Anchor Walker = wholeAt(-8, 3);
// Has the same x shift as `Walker` but leaves y alone apart from cutting its fraction, so a symbol
// at (100, 50.7) gives (92, 50).
constexpr Anchor Talker = wholeAt(-8, 0);
/// A spot's picture has an outline that lies outside its symbol.
constexpr Anchor Spot{.rounding = Anchor::Rounding::TowardZero, .nudge = {-1, -1}};

using Symbol = const LayoutSymbol&;
// A lambda without captures converts to the plain function pointer that `FieldSource` stores,
// which is what lets these sources and the tables be `constexpr`. The reader runs once for each
// record that is made, not when the table is built.
constexpr FieldSource Width{[](Symbol s) { return s.width; }};
// This and `Width` measure the upright box around the placed symbol. For a turned symbol that is
// the box's extent, not the length of the symbol's own side.
constexpr FieldSource Height{[](Symbol s) { return s.height; }};
// The return type is written out because a lambda that returned an integer would not convert to
// `Reader`, which returns a double. The rows that use this source also cut the fraction of their
// position, so 64.9 at x = 10.9 becomes 64 at 10.
constexpr FieldSource WholeWidth{[](Symbol s) -> double { return truncToInt(s.width); }};
// Cut apart from the position, like the width. A box with y = 10.6 and height 20.6 is recorded
// from 10 to 30, although it was drawn down to 31.2.
constexpr FieldSource WholeHeight{[](Symbol s) -> double { return truncToInt(s.height); }};
// Goes with the `Nearest` anchor in the rows that use it, so that position and size are rounded in
// the same way. A width of 64.9 is recorded as 65.
constexpr FieldSource NearestWidth{[](Symbol s) -> double { return roundToInt(s.width); }};
// The height is rounded by itself and not from the far edge: y = 10.4 with height 20.4 is recorded
// as 10 and 20, so the far edge is 30, while the drawn one at 30.8 would round to 31.
constexpr FieldSource NearestHeight{[](Symbol s) -> double { return roundToInt(s.height); }};
// Half the width, with the fraction cut after halving: a symbol 45 wide gives 22. The height plays
// no part, so the symbol is taken to be as high as it is wide.
constexpr FieldSource Radius{[](Symbol s) -> double { return truncToInt(s.width / 2); }};
// For the name "gate_2_40" this reads 2. A name without the parameter reads as 0, which is also
// what a field left out of a row holds, so the record cannot tell the two apart.
constexpr FieldSource Param1{[](Symbol s) -> double { return s.getParam(1); }};
// For "gate_2_40" this reads 40. In the `GateScript` row the record then has width 2 and height
// 40, which are parameters there and not a size.
constexpr FieldSource Param2{[](Symbol s) -> double { return s.getParam(2); }};
// Becomes 1 when mirrored and 0 when not, because a record's fields are numbers. The column it
// lands in differs from row to row: width for most creatures, height for the grass, rotation for
// the water stream.
constexpr FieldSource Flipped{[](Symbol s) -> double { return s.isFlipped(); }};
// A row that reads both mirrors, such as the yellow slime's, records 1 and 1 for a symbol given a
// half turn, and 0 and 0 for a quarter turn.
constexpr FieldSource FlippedVer{[](Symbol s) -> double { return s.isFlippedVer(); }};
// `rotation` already returns a double, so no return type is needed. The rows use it in the
// rotation column; in the last column `recordOf` would cast it to an int and lose the fraction.
constexpr FieldSource Degrees{[](Symbol s) { return s.rotation(); }};

// Every row: symbol class, record type, position, and then the record's width, height, rotation and ai.

constexpr SymbolRule<CollisionType> CollisionRules[] = {
    {"CollisionArea", CollisionType::CollisionArea, AsPlaced, Width, Height},
    {"CloudArea", CollisionType::CloudArea, AsPlaced, Width, Height},
    {"CloudSlopeArea1", CollisionType::CloudLeftSlopeArea, AsPlaced, Width, Height},
    {"CloudSlopeArea2", CollisionType::CloudRightSlopeArea, AsPlaced, Width, Height},
    {"CloudSlopeArea3", CollisionType::CloudLeftSlopeWideArea, AsPlaced, Width, Height},
    {"CloudSlopeArea4", CollisionType::CloudRightSlopeWideArea, AsPlaced, Width, Height},
    {"TutorialScript", CollisionType::Tutorial, Whole, Param1},
    {"CheckeredSpotScript", CollisionType::CheckeredSpot, Spot},
    {"SecretSpotScript", CollisionType::CheckeredSpot, Spot, 1},
    {"TopCollisionArea", CollisionType::TopCollisionArea, AsPlaced, Width, Height},
    {"SmallBrickScript", CollisionType::SmallBrick, AsPlaced},
    {"SmallBrickScript2", CollisionType::SmallBrick, AsPlaced, 1},
    {"CatSpotScript", CollisionType::CatSpot, Spot, Param1},
    {"ExitScript", CollisionType::Exit, Whole, Flipped},
    {"ExitDynamicScript", CollisionType::Exit, Whole, Flipped, 1},
    {"DoorScript", CollisionType::Door, Whole, Flipped},
    {"CircularEngineScript", CollisionType::CircularEngine, Whole, Radius, Param1},
    {"WaterCollisionScript1", CollisionType::Water, Whole},
    {"FullAreaCollisionScript", CollisionType::FullArea, Whole, WholeWidth, WholeHeight},
    {"YellowPlatformScript", CollisionType::YellowPlatform, Nearest},
    {"BluePlatformScript", CollisionType::BluePlatform, Nearest},
    {"WaterStreamCollisionScript1", CollisionType::WaterStream, Nearest, NearestWidth, NearestHeight, Flipped},
    {"WaterVerticalStreamCollisionScript1", CollisionType::WaterVerticalStream, Nearest, NearestWidth, NearestHeight,
     FlippedVer},
    {"FireBrickScript", CollisionType::FireCircle, Nearest, Param1},
    {"LeverLeftScript", CollisionType::Lever, Nearest, 0, Param1},
    {"LeverRightScript", CollisionType::Lever, Nearest, 1, Param1},
    {"GateScript", CollisionType::Gate, Nearest, Param1, Param2},
    {"LeverTimedLeftScript", CollisionType::TimedLever, Nearest, 0, Param1, Param2},
    {"LeverTimedRightScript", CollisionType::TimedLever, Nearest, 1, Param1, Param2},
    {"DarkCollisionArea", CollisionType::DarkArea, Nearest, NearestWidth, NearestHeight},
    {"LeverBigRightScript", CollisionType::BigLever, Nearest, 1, Param1},
    {"BigGateScript", CollisionType::BigGate, Nearest, Param1, Param2},
    {"IceArea", CollisionType::IceArea, AsPlaced, Width, Height},
    {"AirCollisionScript1", CollisionType::Air, AsPlaced, Width, Height, Param1},
    {"BigIcycleScript", CollisionType::BigIcycle, AsPlaced},
    {"SmallCollisionArea", CollisionType::SmallCollisionArea, AsPlaced, Width, Height},
    {"IceBigBlockCollisionScript", CollisionType::BigIceBlock, Nearest},
    {"IceSmallBlockCollisionScript", CollisionType::SmallIceBlock, Nearest},
    {"FloatingIceScript", CollisionType::FloatingIce, Nearest},
    {"LavaCollisionScript1", CollisionType::Lava, Whole},
    {"HotSmallBrickScript", CollisionType::HotBrick, Whole, 0, Param1},
    {"HotMediumBrickScript", CollisionType::HotBrick, Whole, 1, Param1},
    {"GeiserRockScript", CollisionType::GeiserRock, Whole, Param1},
    {"RedPlatformScript", CollisionType::RedPlatform, Nearest},
    {"CircularCoinsScript", CollisionType::CoinsCircle, Nearest, NearestWidth, Param1},
    {"WallCannonScript1", CollisionType::WallCannon, Nearest, Flipped},
    {"MudCollisionArea", CollisionType::MudArea, Nearest, NearestWidth, NearestHeight},
    {"BigRockIcicleScript", CollisionType::BigRockIcicle, AsPlaced},
    {"FooCollisionArea", CollisionType::FooCollisionArea, AsPlaced, Width, Height},
    {"MisteryScript", CollisionType::Mistery, AsPlaced, Width, Param1},
    {"PotScript", CollisionType::Pot, AsPlaced},
};

// A number here picks the decoration's picture. It does not always follow the digit in the symbol's name.
constexpr SymbolRule<DecorationType> DecorationRules[] = {
    {"RedFlowerScript", DecorationType::RedFlower, Nearest},
    {"RockScript1", DecorationType::GrassRock, Nearest},
    {"RockScript2", DecorationType::GrassRock, Nearest, 1},
    {"RockScript3", DecorationType::GrassRock, Nearest, 2},
    {"GreenGrassScript1", DecorationType::GreenGrass, Nearest, 0, Flipped},
    {"GreenGrassScript2", DecorationType::GreenGrass, Nearest, 1, Flipped},
    {"GrassFenceScript1", DecorationType::GrassFence, Nearest, 1, Flipped},
    {"FlowerBaseScript", DecorationType::FlowerBase, Nearest, 1, Flipped},
    {"SpikeScript1", DecorationType::GrassSpike, Nearest, 1, Flipped},
    {"SpikeScript2", DecorationType::GrassSpike, Nearest, 2, Flipped},
    {"RootScript1", DecorationType::GrassRoot, Nearest, Flipped},
    {"DandelionFlowerScript", DecorationType::DandelionFlower, Nearest},
    {"WoodHoleScript1", DecorationType::WoodHole, Nearest},
    {"WoodLeafScript1", DecorationType::WoodLeaf, Nearest},
    {"WoodLeafScript2", DecorationType::WoodLeaf, Nearest, 1},
    {"WoodLeafScript3", DecorationType::WoodLeaf, Nearest, 2},
    {"WoodLeafScript4", DecorationType::WoodLeaf, Nearest, 3},
    {"DewScript", DecorationType::Dew, Nearest, FlippedVer},
    {"GreenPotScript1", DecorationType::GreenPot, Nearest},
    {"GreenPotScript2", DecorationType::GreenPot, Nearest, 1},
    {"RopeScript1", DecorationType::TreeRope, Nearest, 1},
    {"RopeScript2", DecorationType::TreeRope, Nearest},
    {"RopeScript3", DecorationType::TreeRope, Nearest, 2},
    {"PaperTreeScript1", DecorationType::TreePaper, Nearest},
    {"WoodSignScript1", DecorationType::WoodSign, Nearest},
    {"WaterPlantScript", DecorationType::WaterPlant, Nearest},
    {"SeaShellScript1", DecorationType::SeaShell, Nearest, 1},
    {"SeaShellScript2", DecorationType::SeaShell, Nearest, 2},
    {"SeaShellScript3", DecorationType::SeaShell, Nearest, 3},
    {"SeaShellScript4", DecorationType::SeaShell, Nearest, 4},
    {"SeaLightScript1", DecorationType::SeaLight, Nearest, 1},
    {"SeaLightScript2", DecorationType::SeaLight, Nearest, 2},
    {"SeaShellOutsideScript1", DecorationType::SeaShellOutside, Nearest, 1},
    {"SeaShellOutsideScript2", DecorationType::SeaShellOutside, Nearest, 2},
    {"SeaShellOutsideScript3", DecorationType::SeaShellOutside, Nearest, 3},
    {"SeaShellOutsideScript4", DecorationType::SeaShellOutside, Nearest, 4},
    {"SandCastleScript", DecorationType::SandCastle, Nearest},
    {"BluePotScript1", DecorationType::BluePot, Nearest},
    {"BluePotScript2", DecorationType::BluePot, Nearest, 1},
    {"ChimneyDecorationScript1", DecorationType::Chimney, Nearest, Flipped},
    {"FishScript1", DecorationType::StockFish, Nearest},
    {"NuggetScript1", DecorationType::Nuggets, Nearest},
    {"NuggetScript2", DecorationType::Nuggets, Nearest, 2},
    {"NuggetScript3", DecorationType::Nuggets, Nearest, 1},
    {"NuggetScript4", DecorationType::Nuggets, Nearest, 3},
    {"NuggetScript5", DecorationType::Nuggets, Nearest, 4},
    {"NuggetScript6", DecorationType::Nuggets, Nearest, 5},
    {"SmallCactusScript", DecorationType::Cactus, Nearest},
    {"MediumCactusScript", DecorationType::Cactus, Nearest, 1},
    {"BigCactusScript", DecorationType::Cactus, Nearest, 2},
    {"CanyonRockScript1", DecorationType::CanyonRock, Nearest},
    {"CanyonRockScript2", DecorationType::CanyonRock, Nearest, 1},
    {"TorchScript", DecorationType::Torch, Nearest},
    {"BoneScript1", DecorationType::CanyonBone, Nearest},
    {"BoneScript2", DecorationType::CanyonBone, Nearest, 1},
    {"OutsideBone1Script", DecorationType::OutsideBone, Nearest},
    {"OutsideBone2Script", DecorationType::OutsideBone, Nearest, 1},
    {"MinecartDecoration1", DecorationType::Minecart, Nearest},
    {"SkullDecorationScript1", DecorationType::Skull, Whole, Flipped},
    {"SnowmanScript", DecorationType::Snowman, Nearest},
    {"IceScript1", DecorationType::Ice, Nearest},
    {"IceScript2", DecorationType::Ice, Nearest, 2},
    {"IceScript3", DecorationType::Ice, Nearest, 1},
    {"SnowScript1", DecorationType::Snow, Nearest},
    {"SmallIcycleScript", DecorationType::SmallIcycle, Nearest},
    {"SnowFlowerBaseScript", DecorationType::SnowFlowerBase, Nearest},
    {"SnowSpikeScript1", DecorationType::SnowSpike, Nearest, 1, Flipped},
    {"SnowSpikeScript2", DecorationType::SnowSpike, Nearest, 2, Flipped},
    {"SnowGrassScript1", DecorationType::SnowGrass, Nearest, 0, Flipped},
    {"SnowGrassScript2", DecorationType::SnowGrass, Nearest, 1, Flipped},
    {"TorchStandScript", DecorationType::TorchStand, Nearest},
    {"CrystalScript1", DecorationType::Crystal, Nearest, 1},
    {"CrystalScript2", DecorationType::Crystal, Nearest, 2},
    {"CrystalScript3", DecorationType::Crystal, Nearest, 3},
    {"WallCrystalScript", DecorationType::WallCrystal, Nearest},
    {"SteamScript", DecorationType::Steam, Nearest},
    {"BurnedFlowerBaseScript", DecorationType::BurnedFlowerBase, Nearest, 1, Flipped},
    {"LavaSpikeScript1", DecorationType::LavaSpike, Nearest, 1, Flipped},
    {"LavaSpikeScript2", DecorationType::LavaSpike, Nearest, 2, Flipped},
    {"LavaRockScript1", DecorationType::LavaRock, Nearest},
    {"LavaRockScript2", DecorationType::LavaRock, Nearest, 2},
    {"LavaRockScript3", DecorationType::LavaRock, Nearest, 1},
    {"AshFlowerScript", DecorationType::AshFlower, Nearest},
    {"CastleBrickScript1", DecorationType::CastleBrick, Nearest},
    {"CastleBrickScript2", DecorationType::CastleBrick, Nearest, 1},
    {"RockIcicleScript1", DecorationType::RockIcicle, Nearest},
    {"RockIcicleScript2", DecorationType::RockIcicle, Nearest, 1},
    {"JungleLeafScript1", DecorationType::JungleLeaf, Nearest},
    {"JungleLeafScript2", DecorationType::JungleLeaf, Nearest, 1},
    {"JungleLeafScript3", DecorationType::JungleLeaf, Nearest, 2},
    {"JungleLeafScript4", DecorationType::JungleLeaf, Nearest, 3},
    {"YellowDandelionFlowerScript", DecorationType::YellowDandelionFlower, Nearest},
    {"ComputerScript1", DecorationType::Computer, Nearest},
    {"TempleShellOutsideScript1", DecorationType::TempleShell, Nearest, 1},
    {"TempleShellOutsideScript2", DecorationType::TempleShell, Nearest, 2},
    {"TempleShellOutsideScript3", DecorationType::TempleShell, Nearest, 3},
    {"TempleShellOutsideScript4", DecorationType::TempleShell, Nearest, 4},
    {"CandleScript", DecorationType::Candle, Nearest},
    {"TempleSpikeScript1", DecorationType::TempleSpike, Nearest, 1, Flipped},
    {"TempleSpikeScript2", DecorationType::TempleSpike, Nearest, 2, Flipped},
    {"SmallRockIcycleScript", DecorationType::SmallRockIcycle, Nearest},
    {"ShopLightScript", DecorationType::ShopLight, Nearest, Param1},
    {"ShopBannerScript", DecorationType::ShopBanner, Nearest},
    {"SnowmanMinigameScript", DecorationType::SnowmanMinigame, Nearest, Param1},
};

// The bell and the key keep the number from their name in the width field, so a key named "key_3"
// gets width 3. The other items leave all four fields at 0. The size of an item's symbol is not
// recorded.
constexpr SymbolRule<ItemType> ItemRules[] = {
    {"BellScript", ItemType::Bell, Whole, Param1}, {"KeyScript", ItemType::Key, Whole, Param1},
    {"BottleScript", ItemType::Bottle, Whole},     {"CoinScript", ItemType::Coin, Whole},
    {"DarkCoinScript", ItemType::DarkCoin, Whole},
};

// None of these rows records a size: the width and height columns carry facings, variants or
// parameters, and what they mean depends on the enemy type. Fields are filled by position, so a
// row that sets only the first and the last has to write the zeros between them. A flipped goat
// named "goat_4" at (200.5, 96) gives position (192, 99), width 1, height 0, rotation 0 and ai 4.
constexpr SymbolRule<EnemyType> EnemyRules[] = {
    {"YellowSlimeScript", EnemyType::YellowSlime, wholeAt(-8, -8), Flipped, FlippedVer, 0, Param1},
    {"SmallPollenScript1", EnemyType::SmallPollen, Walker, Flipped},
    {"SmallPollenScript2", EnemyType::SmallPollen, Walker, Flipped, 0, 0, 1},
    {"WoodBeetleScript1", EnemyType::WoodBeetle, wholeAt(-8, -8), 0, FlippedVer, Degrees},
    {"WoodBeetleScript2", EnemyType::WoodBeetle, wholeAt(-8, -8), 1, FlippedVer, Degrees},
    {"GiantWoodBeetleScript1", EnemyType::GiantWoodBeetle, wholeAt(-16, -16), 0, FlippedVer, Degrees},
    {"GiantWoodBeetleScript2", EnemyType::GiantWoodBeetle, wholeAt(-16, -16), 1, FlippedVer, Degrees},
    {"SquidScript1", EnemyType::Squid, Walker, Flipped},
    {"MonkeyRedScript1", EnemyType::MonkeyRed, Walker, Flipped},
    {"MonkeyRedScript2", EnemyType::MonkeyRed, Walker, Flipped, 1},
    {"SeaFishScript1", EnemyType::SeaFish, Walker, Flipped},
    {"SeaUrchinScript1", EnemyType::SeaUrchin, Whole, Flipped, FlippedVer},
    {"SeaFishJumperScript1", EnemyType::SeaJumperFish, Walker, Flipped},
    {"MonkeyScript1", EnemyType::Monkey, Walker, Flipped},
    {"MonkeyScript2", EnemyType::Monkey, Walker, Flipped, 0, 0, 1},
    {"CanyonMoleScript1", EnemyType::CanyonMole, Walker, Flipped},
    {"CanyonMoleScript2", EnemyType::CanyonMole, Walker, Flipped, 1},
    {"CanyonMoleScript3", EnemyType::CanyonMole, wholeAt(-8, 0), FlippedVer, 2},
    {"CanyonMoleScript4", EnemyType::CanyonMole, wholeAt(8, 0), FlippedVer, 3},
    {"BoulderScript1", EnemyType::Boulder, wholeAt(-16, 0), Flipped},
    {"CanyonWalkingMoleScript1", EnemyType::CanyonWalkingMole, Walker, Flipped},
    {"BatScript1", EnemyType::Bat, wholeAt(0, 8), Flipped},
    {"SkullScript1", EnemyType::Skull, wholeAt(-8, 0), Flipped},
    {"SnowmanScript1", EnemyType::Snowman, Walker, Flipped},
    {"GoatScript1", EnemyType::MountainGoat, Walker, Flipped, 0, 0, Param1},
    {"IceDragonScript1", EnemyType::IceLizard, Walker, Flipped},
    {"FireFlameScript1", EnemyType::FireFlame, wholeAt(-8, -8), 0, FlippedVer, Degrees},
    {"FireFlameScript2", EnemyType::FireFlame, wholeAt(-8, -8), 1, FlippedVer, Degrees},
    {"FlameJumperScript1", EnemyType::FlameJumper, Walker, Flipped},
    {"PlantScript1", EnemyType::FirePlant, Walker, Flipped},
    {"FireDragonScript1", EnemyType::FireLizard, Walker, Flipped},
    {"SpiderScript1", EnemyType::Spider, wholeAt(0, 8), Param1, Param2},
    {"WaspScript1", EnemyType::Wasp, wholeAt(0, 8), Flipped, Param1},
    {"DarkSlimeScript1", EnemyType::DarkSlime, Walker, Flipped},
};

// Groups have no kinds, so the type is a plain int and its 0 only fills the column. Position and
// size both lose their fraction: a group of 320.9 by 180.4 is recorded as 320 by 180.
constexpr SymbolRule<int> GroupRules[] = {
    {"GroupScript", 0, Whole, WholeWidth, WholeHeight},
};

// The first field is the facing, which all but the moles and the prospector take from the vertical flip.
constexpr SymbolRule<NPCType> NPCRules[] = {
    {"MediumAcornScript1", NPCType::MediumAcorn, Talker, FlippedVer, Param1},
    {"SmallAcornScript1", NPCType::SmallAcorn, Talker, FlippedVer, Param1},
    {"BigAcornScript1", NPCType::BigAcorn, Talker, FlippedVer, Param1},
    {"BigCatScript1", NPCType::BigCat, Talker, FlippedVer, Param1},
    {"GreyIslanderScript1", NPCType::GreyIslander, Talker, FlippedVer, Param1},
    {"RedIslanderScript1", NPCType::RedIslander, Talker, FlippedVer, Param1},
    {"BlueIslanderScript1", NPCType::BlueIslander, Talker, FlippedVer, Param1},
    {"LightFishScript1", NPCType::LightFish, Talker, FlippedVer, Param1},
    {"DarkFishScript1", NPCType::DarkFish, Talker, FlippedVer, Param1},
    {"BellGuyScript1", NPCType::BellGuy, Talker, FlippedVer, Param1},
    {"GreyMoleScript1", NPCType::GreyMole, Talker, Flipped, Param1},
    {"BrownMoleScript1", NPCType::BrownMole, Talker, Flipped, Param1},
    {"ProspectorScript1", NPCType::Prospector, Talker, Flipped, Param1},
    {"SmallFarmerScript", NPCType::SmallFarmer, Talker, FlippedVer, Param1},
    {"NormalFarmerScript", NPCType::NormalFarmer, Talker, FlippedVer, Param1},
    {"BigFarmerScript", NPCType::BigFarmer, Talker, FlippedVer, Param1},
    {"TamedGoatScript", NPCType::TamedGoat, Talker, FlippedVer, Param1},
    {"RedKnightScript1", NPCType::RedKnight, Talker, FlippedVer, Param1},
    {"BlueKnightScript1", NPCType::BlueKnight, Talker, FlippedVer, Param1},
    {"GoldKingScript1", NPCType::GoldKing, Talker, FlippedVer, Param1},
    {"GreenTribeScript1", NPCType::GreenTribe, Talker, FlippedVer, Param1},
    {"PurpleTribeScript1", NPCType::PurpleTribe, Talker, FlippedVer, Param1},
    {"ScientistScript1", NPCType::Scientist, Talker, FlippedVer, Param1},
    {"RedTribeScript1", NPCType::RedTribe, Talker, FlippedVer, Param1},
    {"PandaScript1", NPCType::Panda, wholeAt(-16, 8), FlippedVer, Param1},
    {"RedShopIslanderScript1", NPCType::ShopIslander, wholeAt(-8, 15), FlippedVer},
};

// The names spelled out here have no row in the tables above. They are held as string views, so
// the search below compares characters and not addresses.
constexpr std::string_view Markers[] = {
    "HorPathScript", "VerPathScript",  "CircularRayScript", "GreenPlatformScript", "DarkCollisionEntranceArea",
    "AiScript1",     "DarkShadeTile1", "DarkShadeTile2",    "DarkShadeTile3",      "DarkShadeTile4",
    ParticlesAreaSymbol,
};

// Works on one coordinate at a time, so x and y are rounded independently. The result is a double
// even when it has been made whole, because positions may also keep their fraction.
double rounded(double value, Anchor::Rounding rounding) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // newly added way of rounding that has no case here.
    switch (rounding) {
        case Anchor::Rounding::TowardZero: return truncToInt(value);
        case Anchor::Rounding::Nearest: return roundToInt(value);
        // Leaves the switch for the last return, which hands the value back unchanged and also
        // gives the function a result on every path.
        case Anchor::Rounding::AsPlaced: break;
    }
    return value;
}

}  // namespace

// A `constexpr` variable at namespace scope is normally visible in its own source file only. The
// `extern` declaration in the header, seen first, gives these spans external linkage, so that
// include has to stay and the definitions must sit outside the unnamed namespace.
constexpr std::span<const SymbolRule<CollisionType>> CollisionSymbols = CollisionRules;
// A span takes its length from the array, so adding a row needs no other change here or in the
// header.
constexpr std::span<const SymbolRule<DecorationType>> DecorationSymbols = DecorationRules;
constexpr std::span<const SymbolRule<ItemType>> ItemSymbols = ItemRules;
// The arrays have static storage, so the spans remain valid for the whole run. Both are
// constant-initialised, which means that other static objects can use them during start-up.
constexpr std::span<const SymbolRule<EnemyType>> EnemySymbols = EnemyRules;
// The element type has to match the header's declaration, which also uses int for groups.
constexpr std::span<const SymbolRule<int>> GroupSymbols = GroupRules;
constexpr std::span<const SymbolRule<NPCType>> NPCSymbols = NPCRules;

// A spot symbol at (10.5, 20.9) has its fractions cut to (10, 20) and is then nudged to (9, 19).
Point Anchor::positionOf(const LayoutSymbol& symbol) const {
    // The nudge has to come after the rounding to move the result by its full amount. With x = 0.5
    // and a nudge of -1 this gives 0 - 1 = -1, whereas adding it first would give -0.5, which is
    // cut to 0.
    return Point{rounded(symbol.x + offset.x, rounding), rounded(symbol.y + offset.y, rounding)} + nudge;
}

// Lets a caller tell a class that is meant to yield no record from one that is unknown. The answer
// depends on the class alone, not on the symbol's name or place.
bool isMarkerSymbol(std::string_view symbolClass) {
    // The whole class name must match, including case and digits: "DarkShadeTile1" is found,
    // "DarkShadeTile" is not. The backdrops are asked only when the list has no match.
    return std::ranges::find(Markers, symbolClass) != std::end(Markers) || findBackdropSymbol(symbolClass);
}
