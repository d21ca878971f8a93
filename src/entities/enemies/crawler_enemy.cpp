/*
 * Moves an enemy along the surface it clings to and turns it at corners. While Walking, crawl
 * takes a step, then reads the tile under the enemy's middle and the tile at its nose; either
 * reading can call turnCorner, which changes state, position and SIDE together. The turning states
 * only wait for their clip, since the enemy already stands at its new place when the turn begins.
 * Foothold, contact box and sprite rotation are all looked up from SIDE, so it has to change along
 * with the position.
 */
#include "entities/enemies/crawler_enemy.hpp"

#include "entities/enemies/crawl_sides.hpp"
#include "sprites/enemies/crawler_sprites.hpp"

using namespace EnemyState;
using CrawlSides::cellCorner;
using CrawlSides::turned;

namespace {

constexpr Action TurnFront{"TURN_FRONT_ACTION"};

constexpr StateMachine::Rule Rules[] = {
    {Walking, EnemyAction::Turn, Turning},
    {Walking, TurnFront, TurningFront},
    {Turning, EnemyAction::End, Walking},
    {TurningFront, EnemyAction::End, Walking},
};

constexpr int Size = 16;
constexpr Point Middle{Size / 2, Size / 2};
constexpr double CrawlSpeed = 0.4;
/// Presses it into a floor, so that it follows a slope down.
constexpr double FloorPress = 4;

constexpr Rect LevelBox{2, 0, 12, 16};
constexpr Rect UprightBox{0, 2, 16, 12};
constexpr Rect InnerCornerBox{1, 1, 14, 14};

struct Side {
    /// The first pixel of the surface under its middle, from its position.
    Point foothold;
    Rect crawlBox;
    /// While it comes round an outer corner onto this side.
    Rect cornerBox;
};

/// In the order of `SurfaceSide`.
constexpr Side Sides[] = {
    {{8, 16}, LevelBox, {3, 4, 16, 16}},
    {{16, 8}, UprightBox, {4, -3, 16, 16}},
    {{8, -1}, LevelBox, {-3, -4, 16, 16}},
    {{-1, 8}, UprightBox, {-4, 3, 16, 16}},
};

// The side's numeric value is the index, so a change in the order of the enum must be matched in
// the table.
const Side& rowOf(SurfaceSide side) {
    return Sides[static_cast<int>(side)];
}

}  // namespace

CrawlerEnemy::CrawlerEnemy(Level& level, const EnemyRecord& record, const SpriteDef& look)
    : Enemy(level, record), original_rotation(truncToInt(record.rotation)) {
    WIDTH = HEIGHT = Size;
    aabb = aabbPhysics = {0, 0, Size, Size};
    wear(look);

    stateMachine.setRules(Rules);
    knockOutFrom({Walking, Turning, TurningFront});
    playOnEnter(Walking, CrawlerClip::Walk);
    playOnEnter(Turning, CrawlerClip::Rotate);
    playOnEnter(TurningFront, CrawlerClip::RotateFront);
    stateMachine.setState(Walking);
    takeStartSide();
}

void CrawlerEnemy::update() {
    Enemy::update();
    updateState();
    updateContactBox();
}

void CrawlerEnemy::updateState() {
    if (isIn(Walking)) return crawl();
    if (isIn(Turning, TurningFront)) return performAfterClip();
    if (isIn(Hit)) updateKnockOut();
}

void CrawlerEnemy::crawl() {
    const SurfaceSide from = SIDE;
    const Side& row = rowOf(from);
    const Point ahead = CrawlSides::ahead(from, DIRECTION);

    // Only the axis of travel is assigned. The stop in turnCorner clears the other one, so that
    // speed from the old side is not carried onto the new one.
    if (ahead.x != 0) {
        xVel = ahead.x * CrawlSpeed;
    } else {
        yVel = ahead.y * CrawlSpeed;
    }
    if (from == SurfaceSide::Floor) yVel += FloorPress;
    integratePosition();

    if (tileAt(row.foothold.x, row.foothold.y) == TileValue::Empty) {
        // Half its size back from the empty cell, it sits astride the corner: on a floor, a cell
        // corner of (32, 48) gives the position (32, 40).
        const Point astride = cellCorner(position() + row.foothold) - underfoot() * (Size / 2);
        turnCorner(EnemyAction::Turn, astride, turned(from, sign(DIRECTION)));
    }
    // Felt for even after an outer corner, which is how it can step across a gap of one tile.
    const Point nose = Middle + ahead * (Size / 2);
    // This probe still goes by the side held when the frame began, though SIDE may have changed
    // above. Rules has no TurnFront from Turning, so after an outer corner the state stays Turning
    // while position and side become those of this turn.
    if (tileAt(nose.x, nose.y) == TileValue::Solid) {
        turnCorner(TurnFront, cellCorner(position() + nose) - ahead * TileSize, turned(from, -sign(DIRECTION)));
    }
    if (from == SurfaceSide::Floor) collideWithTiles();
}

void CrawlerEnemy::turnCorner(Action action, Point to, SurfaceSide newSide) {
    stateMachine.performAction(action);
    xPos = to.x;
    yPos = to.y;
    stop();
    SIDE = newSide;
}

// Runs after updateState, so a turn that has just begun already uses the box of the side it leads
// to. A knocked-out enemy keeps its last box.
void CrawlerEnemy::updateContactBox() {
    if (isIn(Walking)) aabb = rowOf(SIDE).crawlBox;
    if (isIn(Turning)) aabb = rowOf(SIDE).cornerBox;
    if (isIn(TurningFront)) aabb = InnerCornerBox;
}

void CrawlerEnemy::updateScreenPosition(const ScreenCamera& camera) {
    Enemy::updateScreenPosition(camera);
    sprite->gfxHandle().rotation = sideRotation();
}

void CrawlerEnemy::reset() {
    Enemy::reset();
    takeStartSide();
    stateMachine.setState(Walking);
}

void CrawlerEnemy::takeStartSide() {
    // A rotation that stands for no side leaves SIDE as it is, which during construction is Floor.
    SIDE = CrawlSides::ofSymbol(original_rotation).value_or(SIDE);
}

void CrawlerEnemy::hitAnimation() {
    sprite->hold(CrawlerClip::Hit);
}

Point CrawlerEnemy::underfoot() const {
    return CrawlSides::underfoot(SIDE);
}

double CrawlerEnemy::sideRotation() const {
    return CrawlSides::rotation(SIDE);
}
