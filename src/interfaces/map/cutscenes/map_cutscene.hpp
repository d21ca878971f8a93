#pragma once

#include <deque>
#include <functional>

#include "interfaces/map/map_piece.hpp"

class WorldMap;

/// How a level's button comes down.
struct Landing {
    enum class Shadow {
        /// Hidden while the button touches the ground.
        Blinks,
        /// Hidden for the one frame of the splash.
        Flickers,
        Untouched,
    };
    enum Corner { BottomRight = 1, TopRight = 2, TopLeft = 4, BottomLeft = 8, AllCorners = 15 };

    Shadow shadow = Shadow::Blinks;
    /// What splashes up at the `corners`. Null for a stomp on dry land.
    const SpriteDef* wave = nullptr;
    int corners = AllCorners;
};

/// The reveal of one level: a list of steps, of which each frame runs one. Nothing is saved before the last.
class MapCutscene {
public:
    virtual ~MapCutscene() = default;

    virtual void update();
    void updateScreenPosition(const MapCamera& camera);
    bool isOver() const { return steps.empty(); }

protected:
    using Action = std::function<void()>;

    MapCutscene(WorldMap& map, int level) : map(map), level(level) {}

    /// It stays until the reveal ends.
    MapPiece& show(const PieceDef& piece) { return pieces.emplace_back(piece); }

    // Each of these adds to the end of the list.

    /// A step that runs until it answers true. It is told its frame, from 1.
    void until(std::function<bool(int frame)> isDone) { steps.push_back(std::move(isDone)); }
    void wait(int frames) {
        until([frames](int frame) { return frame >= frames; });
    }
    /// Adds to the last frame of the step before.
    void andThen(Action action);
    /// Starts the button on its way, likewise in the last frame of the step before.
    void dropButton();
    void landButton(const Landing& landing);
    /// Leaves the level's decorations on the map, and saves it as revealed.
    void endCutscene();

    WorldMap& map;
    const int level;

private:
    bool updateLanding(const Landing& landing);
    void splash(const Landing& landing);

    std::deque<MapPiece> pieces;
    std::deque<std::function<bool(int)>> steps;
    int frameOfStep = 0;
    MapPiece* buttonSprite = nullptr;
    bool hasSplashed = false;
};
