/*
 * Turns a table entry into a display node and keeps that node in step with the camera. The
 * constructor picks the node's type, applies size, pivot and pose, and adds it to its layer; only
 * then does it run the habit maker, which can therefore rely on a finished node. In each frame the
 * habit runs first, and the next screen update adds its offset to the fixed position.
 */
#include "interfaces/map/map_piece.hpp"

#include "base/numbers.hpp"
#include "interfaces/map/map_balloons.hpp"
#include "interfaces/map/map_camera.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

namespace {

using Kind = PieceDef::Kind;
using Pose = PieceDef::Pose;
using Depth = PieceDef::Depth;

std::unique_ptr<Node> makeNode(const PieceDef& def) {
    switch (def.kind) {
        case Kind::Figure: return std::make_unique<GameSprite>(*def.sprite);
        case Kind::BellsBalloon: return std::make_unique<MapBellsAmount>(def.world);
        case Kind::TimeBalloon: return std::make_unique<MapTimeRecord>(def.world);
        case Kind::Still: break;
    }
    return std::make_unique<Image>(def.picture);
}

}  // namespace

MapPiece::MapPiece(const PieceDef& def) : def(def), shown(makeNode(def)) {
    // Even a piece that lies over a button leaves it to be tapped.
    shown->touchable = false;
    if (def.size.x > 0) shown->setWidth(def.size.x);
    if (def.size.y > 0) shown->setHeight(def.size.y);
    shown->setPivot(def.pivot);
    if (def.pose == Pose::Mirrored) shown->scaleX = -1;
    if (def.pose == Pose::Transposed) shown->scaleY = -1;
    // For a transposed piece the flip takes a point (0, h) to (0, -h), and the quarter turn takes
    // that to (h, 0); without the flip it would end at (-h, 0).
    if (def.pose == Pose::Turned || def.pose == Pose::Transposed) shown->rotation = Pi / 2;

    (def.depth == Depth::OnTopLayer ? Utils.topWorld : Utils.world)->addChild(*shown);
    if (def.depth == Depth::AtBack) shown->sendToBack();
    if (def.habit) habit = def.habit(*this);
}

GameSprite& MapPiece::sprite() const {
    // The cast is unchecked, and holds only because makeNode builds a GameSprite for a figure.
    return static_cast<GameSprite&>(*shown);
}

void MapPiece::update() {
    if (habit) habit();
}

void MapPiece::updateScreenPosition(const MapCamera& camera) {
    camera.place(*shown, def.position + offset);
    if (def.kind == Kind::Figure) sprite().updateScreenPosition();
    if (def.depth == Depth::AlwaysInFront) shown->bringToFront();
}
