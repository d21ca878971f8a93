#pragma once

#include <deque>
#include <functional>

#include "display/button.hpp"
#include "display/image.hpp"

class MapCamera;
struct MapLoader;

/// A button for each level that the map has revealed, and a shadow where one is still to land.
class MapLevels {
public:
    static constexpr int ButtonSize = 32;

    explicit MapLevels(const MapLoader& loader);

    std::function<void(int level)> onSelected;

    void updateScreenPosition(const MapCamera& camera);
    /// Lifts the buttons above the decorations.
    void setOnTop();
    void setButtonsEnabled(bool enabled);

    /// The button's top left corner on the map, or (0, 0) for a level without one.
    Point getLevelButtonCoordinates(int level) const;
    /// Null for a level without one.
    Image* getShadow(int level);
    void setLevelButtonVisible(int level);

private:
    template <class Shown>
    struct Spot {
        template <class... Pictures>
        Spot(int level, Point position, const Pictures&... pictures)
            : level(level), position(position), node(pictures...) {}

        int level;
        Point position;
        Shown node;
    };

    Button& addButton(int level, Point position);

    std::deque<Spot<Button>> buttons;
    std::deque<Spot<Image>> shadows;
};
