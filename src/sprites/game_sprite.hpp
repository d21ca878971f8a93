#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "display/container.hpp"
#include "sprites/game_clip.hpp"
#include "sprites/sprite_def.hpp"

/// A clip of a sprite, counted from 1 in the order of its row: an enumerator, or a number for one of several variants.
struct ClipNumber {
    constexpr ClipNumber(int number) : value(number) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr ClipNumber(Enum clip) : value(static_cast<int>(clip)) {}

    int value;
};

/// Shows one of the clips of a row of the sprite table. All of them run, shown or not. It takes no touches.
class GameSprite : public Container {
public:
    explicit GameSprite(const SpriteDef& def);
    /// Adds the sprite in front of what is on the layer.
    GameSprite(const SpriteDef& def, Container& layer) : GameSprite(def) { layer.addChild(*this); }

    /// Whether it was built from this row.
    bool is(const SpriteDef& other) const { return &def == &other; }

    /// The holder of the clips. Mirror or turn it to move the picture about its pivot.
    Container& gfxHandle() { return holder; }
    const Container& gfxHandle() const { return holder; }
    /// The selected clip.
    GameClip& gfxHandleClip() const { return *clips[selected]; }
    GameClip& clip(ClipNumber number) const { return *clips[indexOf(number)]; }
    int numClips() const { return static_cast<int>(clips.size()); }

    /// The number of the selected clip.
    int frame() const { return selected + 1; }
    bool isSelected(ClipNumber number) const { return frame() == number.value; }

    /// Selects a clip and leaves it running as it is. It comes into view at the next `updateScreenPosition`.
    void showFrame(ClipNumber number) { selected = indexOf(number); }
    /// Selects a clip and restarts it.
    void play(ClipNumber number);
    /// Selects a clip and holds it at one picture, counted from 1.
    void hold(ClipNumber number, int picture = 1);

    void updateScreenPosition();

private:
    int indexOf(ClipNumber number) const;

    const SpriteDef& def;
    Container holder;
    std::vector<std::unique_ptr<GameClip>> clips;
    int selected = 0;
    int shown = 0;
};
