/*
 * Builds a clip for each entry of a sprite row and switches between them in two steps: a call
 * selects a clip, and `updateScreenPosition` brings it into view.
 */
#include "sprites/game_sprite.hpp"

#include <algorithm>

#include "display/stage.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

namespace {

// Chosen once, when the clips are built. `SpriteClock::Stage` needs `Utils.rootStage` to be set by
// then.
Clock& clockOf(const SpriteDef& def) {
    switch (def.clock) {
        case SpriteClock::Freeze: return Utils.freezeClock;
        case SpriteClock::Stage: return Utils.rootStage->clock;
        case SpriteClock::Animation: break;
    }
    return Utils.animationClock;
}

std::unique_ptr<GameClip> buildClip(const SpriteDef& sprite, const ClipDef& def) {
    auto clip = std::make_unique<GameClip>(TextureManager::GetAtlas(sprite.atlas).frames(def.prefix), def.fps);
    int index = 0;
    // Times go to the pictures in order, and pictures past the end of the list keep the rate from
    // `fps`.
    for (const double seconds : def.durations) clip->setFrameDuration(index++, seconds);
    clip->loop = def.end == ClipEnd::Loop;
    clip->setPosition(def.offset);
    clockOf(sprite).add(*clip);
    return clip;
}

}  // namespace

GameSprite::GameSprite(const SpriteDef& def) : def(def) {
    touchable = false;
    holder.setPivot(def.pivot);
    holder.setPosition(def.offset);
    addChild(holder);

    clips.reserve(def.clips.size());
    for (const ClipDef& clipDef : def.clips) {
        GameClip& clip = *clips.emplace_back(buildClip(def, clipDef));
        // The size is 1 only for the first clip, which matches `selected` and `shown` starting at
        // 0.
        clip.visible = clips.size() == 1;
        holder.addChild(clip);
    }
}

void GameSprite::play(ClipNumber number) {
    showFrame(number);
    gfxHandleClip().playFrom(1);
}

void GameSprite::hold(ClipNumber number, int picture) {
    showFrame(number);
    gfxHandleClip().showFrame(picture);
}

void GameSprite::updateScreenPosition() {
    // Hide first, then show: if the selection has not changed, the other order would leave the
    // clip hidden.
    clips[shown]->visible = false;
    shown = selected;
    clips[shown]->visible = true;
}

int GameSprite::indexOf(ClipNumber number) const {
    // Numbers out of range go to the nearest clip: with three clips, 0 gives index 0 and 5 gives
    // index 2. The row must not be empty.
    return std::clamp(number.value, 1, numClips()) - 1;
}
