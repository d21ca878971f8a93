#pragma once

#include <vector>

#include "display/container.hpp"

class GameSprite;
enum class ItemHudClip;

/// The current level's collectibles side by side, centred on the origin. Those of earlier won runs show as collected.
class ItemsRow : public Container {
public:
    /// The icons are spaced for a screen or a panel of that width.
    explicit ItemsRow(int width);

    struct Step {
        int pixels;
    };
    explicit ItemsRow(Step step);

    int count() const { return static_cast<int>(itemsSprite.size()); }
    /// Plays one of an icon's clips from the next `update` on. A slot that the level does not have is ignored.
    void show(int slot, ItemHudClip clip);
    /// Shows those of this run as collected too.
    void showThisRun();
    void update();

private:
    std::vector<GameSprite*> itemsSprite;
};
