/*
 * Turns a decoration record into a sprite by following its row in the table of kinds: the row
 * gives the layer, the variant, the starting frame and the mirroring. The position stays in level
 * coordinates, and updateScreenPosition converts it through the camera, so a subclass moves its
 * prop by changing position alone.
 */
#include "levels/decorations/decoration.hpp"

#include "levels/cameras/screen_camera.hpp"
#include "levels/decorations/decoration_kinds.hpp"
#include "levels/tile_value.hpp"
#include "utils.hpp"

namespace {

/// The sea lights ripple across this many columns.
constexpr int WaveLength = 6;

Container& layerOf(const DecorationKind& kind) {
    using enum DecorationKind::Layer;
    return *(kind.layer == Back ? Utils.backWorld : kind.layer == Entities ? Utils.world : Utils.topWorld);
}

void pickVariant(GameSprite& sprite, DecorationKind::Variant variant, int number) {
    switch (variant) {
        using enum DecorationKind::Variant;
        case Single: return;
        case PictureFrom0: return sprite.gfxHandleClip().showFrame(number + 1);
        case PictureFrom1: return sprite.gfxHandleClip().showFrame(number);
        // Skips the blown picture of each pair: number 0 shows frame 1 and number 1 shows frame 3,
        // leaving 2 and 4 for the blown state.
        case PicturePair: return sprite.gfxHandleClip().showFrame(2 * number + 1);
        case ClipFrom0: return sprite.showFrame(number + 1);
        case ClipFrom1: return sprite.showFrame(number);
    }
}

void start(GameClip& clip, DecorationKind::Start rule, const DecorationRecord& record) {
    switch (rule) {
        using enum DecorationKind::Start;
        case First: return;
        case ByColumn: return clip.playFrom(cellOf(record.x) % 2 == 0 ? 2 : 1);
        case ByPixel: return clip.playFrom(truncToInt(record.x) % 2 == 0 ? 2 : 1);
        // Neighbouring columns start one frame apart and the pattern repeats after six: column 7
        // starts at 7 % 6 + 1 = 2.
        case Wave: return clip.playFrom(cellOf(record.x) % WaveLength + 1);
        case ByWidth: return clip.playFrom(truncToInt(record.width) + 1);
    }
}

void mirror(GameSprite& sprite, DecorationKind::Mirror rule, const DecorationRecord& record) {
    using enum DecorationKind::Mirror;
    if ((rule == InWidth && record.width == 1) || (rule == InHeight && record.height == 1)) sprite.scaleX = -1;
    if (rule == HangsByWidth && record.width == 1) sprite.scaleY = -1;
}

}  // namespace

Decoration::Decoration(Level& level, const DecorationRecord& record) : level(level) {
    // The type must have a row, because the pointer is not checked here; DecorationsManager
    // filters out records without one.
    const DecorationKind& kind = *findDecorationKind(record.type);
    position = {record.x, record.y + kind.drop};
    sprite = std::make_unique<GameSprite>(*kind.sprite, layerOf(kind));
    // The variant comes before the start, since it may select another clip. In the other order,
    // the starting frame of a grass tuft would be set on the clip that it then leaves.
    pickVariant(*sprite, kind.variant, truncToInt(record.width));
    start(clip(), kind.start, record);
    mirror(*sprite, kind.mirror, record);
}

void Decoration::updateScreenPosition(const ScreenCamera& camera) {
    sprite->setPosition(camera.toScreen(position.x, position.y));
    sprite->updateScreenPosition();
}
