/*
 * Counts the levers that are on and, when there are enough, slides two halves apart and empties
 * the tiles between them. openDoor and closeDoor change the count and send an action to the state
 * machine; update moves the halves during a slide, and slide ends it with another action. The tile
 * grid changes on reaching Closed or Opened, so the cells stay solid while the gate opens and
 * empty while it closes.
 */
#include "levels/collisions/gates/gate_collision.hpp"

#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/collisions/gate_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr State Closed{"IS_CLOSED_STATE"};
constexpr State Opening{"IS_OPENING_STATE"};
constexpr State Opened{"IS_OPEN_STATE"};
constexpr State Closing{"IS_CLOSING_STATE"};
constexpr Action Open{"OPEN_ACTION"};
constexpr Action Close{"CLOSE_ACTION"};
constexpr Action End{"END_ACTION"};

struct GateLook {
    const SpriteDef& half;
    int rows;
    /// How far from the middle the dust comes out on each side.
    double dustSpread;
};

/// In the order of `GateKind`.
constexpr GateLook Looks[] = {{GateCollisionSprite, 2, 0}, {BigGateCollisionSprite, 3, 8}};

constexpr int SlideFrames = 4;
constexpr double ClangPower = 2;

const GateLook& lookOf(GateKind kind) {
    return Looks[static_cast<int>(kind)];
}

}  // namespace

GateCollision::GateCollision(Level& level, double x, double y, GateKind kind, int id, int amount)
    : Collision(level, x, y),
      kind(kind),
      ID(id),
      amount(amount),
      topGateSprite(lookOf(kind).half, *Utils.topWorld),
      bottomGateSprite(lookOf(kind).half, *Utils.topWorld) {
    WIDTH = 2 * TileSize;
    HEIGHT = lookOf(kind).rows * TileSize;
    bottomGateSprite.scaleY = -1;

    stateMachine.setRules(
        {{Closed, Open, Opening}, {Opening, End, Opened}, {Opened, Close, Closing}, {Closing, End, Closed}});
    stateMachine.setFunctionToState(Closed, [this] { fillCells(TileValue::Gate); });
    stateMachine.setFunctionToState(Opened, [this] { fillCells(TileValue::Empty); });
    // Comes after the rules and functions, so that entering Closed fills the cells from the start.
    stateMachine.setState(Closed);
}

void GateCollision::update() {
    if (stateMachine.isIn(Opening, Closing)) slide(stateMachine.isIn(Opening) ? 1 : -1);
}

void GateCollision::updateScreenPosition(const ScreenCamera& camera) {
    topGateSprite.setPosition(camera.toScreen(getMidXPos(), getMidYPos() - gate_diff_y));
    bottomGateSprite.setPosition(camera.toScreen(getMidXPos(), getMidYPos() + gate_diff_y));
    // The halves slide in behind the ground.
    topGateSprite.sendToBack();
    bottomGateSprite.sendToBack();
}

void GateCollision::openDoor() {
    // With an amount of 2, the first lever stops here and the second opens the gate.
    if (++current_amount < amount) return;
    level.collisionsManager->lockLevers(ID);
    if (kind == GateKind::Big || isInsideScreen()) SoundSystem::PlaySound("gate");
    followLevers();
}

void GateCollision::closeDoor() {
    if (--current_amount >= amount) return;
    // The count may already have been too low, so a plain gate sounds only if it was opening or
    // open.
    if (kind == GateKind::Big || (isInsideScreen() && stateMachine.isIn(Opening, Opened)))
        SoundSystem::PlaySound("gate");
    followLevers();
}

bool GateCollision::isOpen() const {
    return stateMachine.isIn(Opened);
}

void GateCollision::followLevers() {
    // The rules have no Open or Close during a slide, so the action takes effect only from rest;
    // slide asks again at its end.
    stateMachine.performAction(current_amount >= amount ? Open : Close);
}

void GateCollision::slide(int way) {
    const double travel = HEIGHT / 2;
    // With a travel of 16 each half moves 4 a frame, and the fourth step reaches 16, or 0 on the
    // way back, and ends the slide.
    gate_diff_y += way * travel / SlideFrames;
    if (gate_diff_y > 0 && gate_diff_y < travel) return;

    level.camera->shake(ClangPower);
    // Asked before the End action, which leaves the Closing state.
    if (stateMachine.isIn(Closing)) puffDust();
    stateMachine.performAction(End);
    // A lever may have been pushed during the slide.
    followLevers();
}

void GateCollision::puffDust() {
    for (const Direction side : {LEFT, RIGHT}) {
        level.topParticlesManager->createDust(body().centre() + Point{sign(side) * lookOf(kind).dustSpread, 0}, side);
    }
}
