#pragma once

#include <memory>
#include <vector>

#include "display/container.hpp"
#include "display/image.hpp"
#include "display/tween.hpp"
#include "picture.hpp"

/// One scene of the story, on a canvas that the screen crops about its centre.
/// It is built in its opening pose; `IntroState` alone decides when it begins and when the next one covers it.
class IntroScene : public Container {
public:
    static constexpr Point Canvas{400, 288};
    static constexpr Point Centre = Canvas * 0.5;

    virtual void startScene() {}
    virtual void update() {}

protected:
    IntroScene();

    Image& add(Picture picture, Point position = {}) { return emplace<Image>(picture, position); }
    /// Its position is that of its middle.
    Image& addCentred(Picture picture, Point position);
    /// Stretches a flat colour over a box.
    Image& addFill(Picture colour, Rect box = {0, 0, Canvas.x, Canvas.y}) { return fill(*this, colour, box); }
    static Image& fill(Container& group, Picture colour, Rect box);
    /// Copies of a picture side by side, which move as one.
    Container& addRow(Picture picture, int count, double spacing, Point position);

    /// A tween that keeps to whole pixels.
    Tween& tween(double seconds, Easing easing = Easings::linear, double delay = 0);

private:
    Tweens tweens;
};

using IntroScenes = std::vector<std::unique_ptr<IntroScene>>;

template <class... Scene>
IntroScenes buildScenes() {
    IntroScenes scenes;
    (scenes.push_back(std::make_unique<Scene>()), ...);
    return scenes;
}

/// Scenes 1 to 5: the cats fly over the sea, and the monkeys shoot their balloon down.
IntroScenes flightScenes();
/// Scenes 6 to 11: each cat, with its name, where it has landed.
IntroScenes castScenes();
