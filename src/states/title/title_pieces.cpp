/*
 * Builds and animates the three moving parts of the title: the logo with its glints, the plate
 * that asks for a tap, and the tiled wallpaper. The constructors lay out the children once, and
 * from then on each update() call advances the part by one frame. Both blink() methods only reset
 * counters, so their effect shows through the update() calls that follow.
 */
#include "states/title/title_pieces.hpp"

#include <algorithm>
#include <utility>

#include "display/pivot.hpp"
#include "interfaces/panels/blue_panel.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/intro/title_sprites.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

// Places are in the logo's own coordinates. The order matters too, since a sweep of glints follows
// the index.
constexpr std::pair<const SpriteDef*, Point> GlintPlaces[]{
    {&TitleLetter1HudSprite, {13, 60}},  {&TitleLetter2HudSprite, {43, 60}},  {&TitleLetter3HudSprite, {83, 60}},
    {&TitleLetter4HudSprite, {131, 60}}, {&TitleLetter5HudSprite, {164, 60}}, {&TitleLetter6HudSprite, {196, 60}},
    {&TitleLetter7HudSprite, {230, 60}}, {&TitleLetter8HudSprite, {259, 97}},
};

/// The first and last frames of each gap in the plate's idle rhythm. The last gap ends the cycle.
constexpr std::pair<int, int> IdleGaps[]{{30, 39}, {100, 105}, {112, 118}};
// The first cycle counts from 0, so the text shows for 29 updates before its first gap. Later
// cycles start at -30 and show it for 59.
constexpr int IdleCycleEnd = 118;
constexpr int IdleCycleRestart = -30;
constexpr int FlashInterval = 4;
// 60 frames make 15 phases of 4. The last one, 56 to 59, is a visible phase, so the text stays on
// without a jump when the flashing ends.
constexpr int FlashFrames = 60;

constexpr int TileStep = 48;
constexpr int FramesPerPixel = 2;

/// The system font sits higher in its line than the pixel font.
int baselineDrop() {
    if (!Utils.EnableFontStrings) return 0;
    return Utils.Lang == Language::Turkish || Utils.Lang == Language::Russian ? 1 : 2;
}

}  // namespace

GameTitlePanel::GameTitlePanel() {
    emplace<Image>("game_title"_hud);
    centrePivot(*this);
    for (const auto& [def, place] : GlintPlaces) {
        GameSprite& sprite = emplace<GameSprite>(*def);
        sprite.setPosition(place);
        sprite.visible = false;
        glints.push_back({sprite});
    }
}

// A delay of 0 means idle, so delays start at 1 or more. With eight glints, forward gives 1, 3,
// ... 15 from the first letter; reverse gives 3 to the last letter and 17 to the first.
void GameTitlePanel::blink(bool reverse) {
    const int count = static_cast<int>(glints.size());
    for (int i = 0; i < count; ++i) glints[i].delay = 1 + 2 * (reverse ? count - i : i);
}

void GameTitlePanel::update() {
    for (auto& [sprite, delay] : glints) {
        if (delay > 0 && --delay == 0) {
            sprite.gfxHandleClip().playFrom(1);
            sprite.visible = true;
        }
        if (sprite.gfxHandleClip().isComplete()) sprite.visible = false;
    }
}

TapToPlayPanel::TapToPlayPanel()
    : gameText(StringsManager::GetString("panel_tap_to_play"), GameText::TYPE_SMALL_WHITE) {
    const auto& frame = emplace<BluePanel>(gameText.WIDTH + 48, std::max(16, truncToInt(Utils.HEIGHT * 0.085)));
    const Point middle(frame.WIDTH / 2, frame.HEIGHT / 2);
    setPivot(middle);
    // A larger drop shrinks the amount subtracted, which moves the text down.
    gameText.setPosition(middle - Point(gameText.WIDTH / 2, gameText.HEIGHT / 2 + 1 - baselineDrop()));
    addChild(gameText);
}

void TapToPlayPanel::blink() {
    IS_BLINKING = gameText.visible = true;
    frames = 0;
}

void TapToPlayPanel::update() {
    ++frames;
    if (IS_BLINKING) {
        gameText.visible = frames >= FlashFrames || frames / FlashInterval % 2 == 0;
        return;
    }
    gameText.visible =
        std::ranges::none_of(IdleGaps, [this](auto gap) { return frames >= gap.first && frames <= gap.second; });
    if (frames == IdleCycleEnd) frames = IdleCycleRestart;
}

MenuBackground::MenuBackground() {
    // Rounding may lose up to half a tile, which the spare ring makes up. A width of 304 gives 6
    // columns; tiles from -1 to 7 reach x = 384, and still 337 at the furthest shift of -47.
    const int columns = roundToInt(Utils.SCREEN_WIDTH * Utils.GFX_INV_SCALE / TileStep);
    const int rows = roundToInt(Utils.SCREEN_HEIGHT * Utils.GFX_INV_SCALE / TileStep);
    // A spare ring of tiles keeps the screen's edges covered as they drift.
    for (int row = -1; row <= rows + 1; ++row) {
        for (int column = -1; column <= columns + 1; ++column)
            emplace<Image>("bg_tile"_hud, Point(column, row) * TileStep);
    }
}

void MenuBackground::update() {
    // The offset runs from 0 to 47 pixels over 96 frames. The wrap back to 0 moves the pattern by
    // exactly one tile, so it can't be seen.
    frames = (frames + 1) % (TileStep * FramesPerPixel);
    y = frames / FramesPerPixel;
    x = -y;
}
