#pragma once

#include <vector>

#include "entities/helpers/seeker_helper.hpp"

class MeltingBlockCollision;

/// What tells one bird from the other.
struct BirdKind {
    const SpriteDef& look;
    const SpriteDef& trail;
    bool (*undoes)(const MeltingBlockCollision& block);
};

/// Melts ice blocks, and trails embers.
extern const BirdKind FireBirdHelper;
/// Cools hot bricks, and trails frost.
extern const BirdKind IceBirdHelper;

/// A bird that undoes one kind of block with a touch.
class BirdHelper final : public SeekerHelper {
public:
    BirdHelper(Level& level, const BirdKind& kind);

private:
    bool findTarget() override;
    std::optional<Point> targetMiddle() const override;
    void act() override;
    void afterMove() override;

    /// The blocks of its kind that it has yet to touch.
    std::vector<MeltingBlockCollision*> blocksLeft() const;

    const BirdKind& kind;
    Handle<MeltingBlockCollision> iceTarget;
    int framesToTrail = 2;
};
