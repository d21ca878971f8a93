/*
 * Turns one layout record into the object that it stands for, with the caller as its owner. Width,
 * height and rotation have no fixed meaning: depending on the type they are a size, an on/off flag
 * or a whole number. Each case below is therefore the definition of how its type's records are
 * read, and a change to one changes what existing layouts mean.
 */
#include "levels/collisions/collision_factory.hpp"

#include "levels/collisions/blocks/hot_brick_collision.hpp"
#include "levels/collisions/blocks/ice_block_collision.hpp"
#include "levels/collisions/blocks/pot_collision.hpp"
#include "levels/collisions/cat_spot_collision.hpp"
#include "levels/collisions/checkered_spot_collision.hpp"
#include "levels/collisions/coins_circle_collision.hpp"
#include "levels/collisions/dark_area_collision.hpp"
#include "levels/collisions/door_collision.hpp"
#include "levels/collisions/exit_collision.hpp"
#include "levels/collisions/fluids/current_collision.hpp"
#include "levels/collisions/fluids/liquid_collision.hpp"
#include "levels/collisions/full_area_collision.hpp"
#include "levels/collisions/gates/gate_collision.hpp"
#include "levels/collisions/gates/lever_collision.hpp"
#include "levels/collisions/hazards/fire_circle_collision.hpp"
#include "levels/collisions/hazards/icicle_collision.hpp"
#include "levels/collisions/hazards/wall_cannon_collision.hpp"
#include "levels/collisions/mistery_collision.hpp"
#include "levels/collisions/mud_area_collision.hpp"
#include "levels/collisions/platforms/blue_platform_collision.hpp"
#include "levels/collisions/platforms/circular_engine_collision.hpp"
#include "levels/collisions/platforms/floating_ice_collision.hpp"
#include "levels/collisions/platforms/geiser_rock_collision.hpp"
#include "levels/collisions/platforms/red_platform_collision.hpp"
#include "levels/collisions/platforms/yellow_platform_collision.hpp"
#include "levels/collisions/tutorial_collision.hpp"

std::unique_ptr<Collision> createCollision(Level& level, const CollisionRecord& record) {
    using enum CollisionType;
    using std::make_unique;
    // Bound by position, not by name, so this list has to follow the order of the fields in
    // `CollisionRecord`.
    const auto [type, x, y, width, height, rotation, ai] = record;
    // Only zero is left. Any other number is right, even a negative one.
    const auto sideOf = [](double flag) { return flag != 0 ? RIGHT : LEFT; };

    switch (type) {
        // Here the width is a flag: 0 makes the goal, anything else the secret exit.
        case CheckeredSpot: return make_unique<CheckeredSpotCollision>(level, x, y, width != 0);
        case Exit: return make_unique<ExitCollision>(level, x, y, width != 0, height != 0);
        // Area types take their true position and size from the record's box.
        case FullArea: return make_unique<FullAreaCollision>(level, record.box());
        case MudArea: return make_unique<MudAreaCollision>(level, record.box());
        case Tutorial: return make_unique<TutorialCollision>(level, x, y, truncToInt(width));
        case CatSpot: return make_unique<CatSpotCollision>(level, x, y);
        case Door: return make_unique<DoorCollision>(level, x, y);
        // The width goes in with its fraction, while the height is cut to a whole number.
        case Mistery: return make_unique<MisteryCollision>(level, x, y, width, truncToInt(height));
        case DarkArea: return make_unique<DarkAreaCollision>(level, record.box());

        // Levers read the width as their side and the height as a whole number; the timed one also
        // reads the rotation. Width 1, height 3 and rotation 200 make a timed lever on the right
        // with the numbers 3 and 200.
        case Lever:
            return make_unique<LeverCollision>(level, x, y, LeverKind::Plain, sideOf(width), truncToInt(height));
        case BigLever:
            return make_unique<LeverCollision>(level, x, y, LeverKind::Big, sideOf(width), truncToInt(height));
        case TimedLever:
            return make_unique<TimedLeverCollision>(level, x, y, sideOf(width), truncToInt(height),
                                                    truncToInt(rotation));
        // Unlike a lever, a gate has no side: its width is a whole number too.
        case Gate:
            return make_unique<GateCollision>(level, x, y, GateKind::Plain, truncToInt(width), truncToInt(height));
        case BigGate:
            return make_unique<GateCollision>(level, x, y, GateKind::Big, truncToInt(width), truncToInt(height));

        case BluePlatform: return make_unique<BluePlatformCollision>(level, x, y);
        case YellowPlatform: return make_unique<YellowPlatformCollision>(level, x, y);
        case RedPlatform: return make_unique<RedPlatformCollision>(level, x, y);
        // This flag needs at least 1. A height of 0.5 counts as off here, though the `!= 0` tests
        // elsewhere would take it as on.
        case CircularEngine: return make_unique<CircularEngineCollision>(level, x, y, width, height >= 1);
        case FloatingIce: return make_unique<FloatingIceCollision>(level, x, y);
        case GeiserRock: return make_unique<GeiserRockCollision>(level, x, y, truncToInt(width));

        // Water and lava are placed by their height in the level alone, so the record's x and size
        // have no effect.
        case Water: return make_unique<WaterCollision>(level, y);
        case Lava: return make_unique<LavaCollision>(level, y);
        case Air: return make_unique<AirCollision>(level, record.box(), truncToInt(rotation));
        // The box is the stream's real size, which leaves the rotation as the flag for its
        // direction: non-zero is right, or down for a vertical stream.
        case WaterStream:
            return make_unique<WaterStreamCollision>(level, record.box(), rotation != 0 ? Flow::Right : Flow::Left);
        case WaterVerticalStream:
            return make_unique<WaterStreamCollision>(level, record.box(), rotation != 0 ? Flow::Down : Flow::Up);

        // The width does not resize the brick. It picks the tile value that the brick is given.
        case SmallBrick:
            return make_unique<SmallBrickCollision>(level, x, y, width != 0 ? TileValue::Ceiling : TileValue::Solid);
        case SmallIceBlock: return make_unique<IceBlockCollision>(level, x, y, BlockSize::Small);
        case BigIceBlock: return make_unique<IceBlockCollision>(level, x, y, BlockSize::Big);
        // Two separate flags: the width chooses the size of the block, the height is passed on as
        // a yes or no.
        case HotBrick:
            return make_unique<HotBrickCollision>(level, x, y, width != 0 ? BlockSize::Big : BlockSize::Small,
                                                  height != 0);
        case Pot: return make_unique<PotCollision>(level, x, y);
        // The record holds the diameter. A width of 64 gives a radius of 32, and with one coin for
        // every 4 of radius the ring gets 8 coins.
        case CoinsCircle: return make_unique<CoinsCircleCollision>(level, x, y, width / 2, height != 0);

        // The other way round from the other flags: a width of zero passes true.
        case FireCircle: return make_unique<FireCircleCollision>(level, x, y, width == 0);
        case WallCannon: return make_unique<WallCannonCollision>(level, x, y, sideOf(width));
        case BigIcycle: return make_unique<IcicleCollision>(level, x, y, IcicleKind::Ice);
        case BigRockIcicle: return make_unique<IcicleCollision>(level, x, y, IcicleKind::Rock);

        // A type without a case gives null, so callers must test the result before they use it.
        default: return nullptr;
    }
}
