#include "levels/collisions/collision_factory.hpp"

#include "levels/collisions/checkered_spot_collision.hpp"
#include "levels/collisions/exit_collision.hpp"
#include "levels/collisions/full_area_collision.hpp"
#include "levels/collisions/mud_area_collision.hpp"

std::unique_ptr<Collision> createCollision(Level& level, const CollisionRecord& record) {
    using enum CollisionType;
    using std::make_unique;
    const auto [type, x, y, width, height, rotation, ai] = record;

    switch (type) {
        case CheckeredSpot: return make_unique<CheckeredSpotCollision>(level, x, y, width != 0);
        case Exit: return make_unique<ExitCollision>(level, x, y, width != 0, height != 0);
        case FullArea: return make_unique<FullAreaCollision>(level, record.box());
        case MudArea: return make_unique<MudAreaCollision>(level, record.box());
        // TODO(objects): the other kinds
        default: return nullptr;
    }
}
