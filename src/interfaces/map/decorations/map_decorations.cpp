/*
 * Builds the decorations that the save allows and adds those that a reveal asks for later. The
 * constructor follows the layout's list, while the two create methods go through the table; both
 * end in build(), which notes the definition and appends its pieces. The pieces are in a deque
 * because the flower map points to them, and appending to a deque leaves its elements where they
 * are.
 */
#include "interfaces/map/decorations/map_decorations.hpp"

#include <algorithm>

#include "interfaces/map/decorations/decoration_table.hpp"
#include "interfaces/map/map_balloons.hpp"
#include "interfaces/map/map_loader.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

/// For flowers 1 to 5, the level whose road they grow beside.
constexpr int FlowerLevels[]{3, 3, 4, 5, 5};

bool isRevealed(int level) {
    return Utils.Slot.levelUnlocked[level - 1];
}

bool isDecorationAllowed(DecorationRule rule) {
    using enum DecorationRule::Kind;
    if (rule.kind == OnceRevealed) return isRevealed(rule.level);
    // A level that is earned but not yet revealed fails this test, and OnceRevealed fails for it
    // too: the reveal itself has still to make that change.
    if (rule.kind == UntilEarned) return !isRevealed(rule.level) && !Utils.Slot.levelSeqUnlocked[rule.level - 1];
    return true;
}

}  // namespace

MapDecorations::MapDecorations(const MapLoader& loader) {
    for (const auto& [def, position, number] : loader.mapDecorations) {
        if (!isDecorationAllowed(def->rule)) continue;
        // No has() test here, so a scattered definition can be built once for each of its symbols.
        build(*def, def->rule.kind == DecorationRule::Kind::Scattered ? position : Point{});
        if (pieces.back().def.sprite == &MapFlowerSprite) plantFlower(number, pieces.back());
    }
}

void MapDecorations::build(const MapDecorationDef& def, Point origin) {
    built.push_back(&def);
    for (const PieceDef& piece : def.pieces) {
        if (piece.kind == PieceDef::Kind::TimeBalloon && !MapTimeRecord::isWorldFinished(piece.world)) continue;
        pieces.emplace_back(piece.moved(origin));
    }
}

void MapDecorations::plantFlower(int number, MapPiece& flower) {
    flowers[number] = &flower;
    // Flower 3, for example, looks up entry 2 and is grown once level 4 is revealed. Other numbers
    // are still noted, but not grown here.
    if (number >= 1 && number <= std::ssize(FlowerLevels) && isRevealed(FlowerLevels[number - 1])) {
        flower.sprite().play(MapFlowerClip::Grown);
    }
}

void MapDecorations::createDecoration(std::string_view id) {
    for (const MapDecorationDef& def : mapDecorationTable()) {
        if (def.id == id && !has(def)) build(def);
    }
}

void MapDecorations::createDecorationsOf(int level) {
    for (const MapDecorationDef& def : mapDecorationTable()) {
        // The whole rule is compared, so scattered or permanent decorations never match, whatever
        // their level.
        if (def.rule == onceRevealed(level) && !has(def)) build(def);
    }
}

void MapDecorations::playFlower(int number, MapFlowerClip clip) {
    if (const auto flower = flowers.find(number); flower != flowers.end()) flower->second->sprite().play(clip);
}

bool MapDecorations::has(const MapDecorationDef& def) const {
    // Compares addresses, not contents, so two definitions with the same id count separately.
    return std::ranges::count(built, &def) > 0;
}

void MapDecorations::update() {
    for (MapPiece& piece : pieces) piece.update();
}

void MapDecorations::updateScreenPosition(const MapCamera& camera) {
    for (MapPiece& piece : pieces) piece.updateScreenPosition(camera);
}
