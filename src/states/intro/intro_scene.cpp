/*
 * Gives the scenes their common canvas, picture helpers and tweens. The helpers add children to
 * the scene or a group and return references, which scenes keep in order to move the pictures
 * later.
 */
#include "states/intro/intro_scene.hpp"

#include "display/pivot.hpp"
#include "display/stage.hpp"
#include "utils.hpp"

// The tweens run on the stage's clock, so the root stage must exist before a scene is built.
IntroScene::IntroScene() : tweens(Utils.rootStage->clock) {
    touchable = false;
    setPivot(Centre);
    setPosition(Utils.WIDTH / 2, Utils.HEIGHT / 2);
}

Image& IntroScene::addCentred(Picture picture, Point position) {
    Image& image = add(picture, position);
    // With the pivot in the middle, a later rotation turns the picture on the spot.
    centrePivot(image);
    return image;
}

Image& IntroScene::fill(Container& group, Picture colour, Rect box) {
    Image& image = group.emplace<Image>(colour, Point{box.x, box.y});
    image.setSize(box.width, box.height);
    return image;
}

Container& IntroScene::addRow(Picture picture, int count, double spacing, Point position) {
    Container& row = emplace<Container>();
    row.setPosition(position);
    // Places are relative to the row, so moving the row moves every copy; a spacing of 64 gives 0,
    // 64, 128.
    for (int i = 0; i < count; ++i) row.emplace<Image>(picture, Point{i * spacing, 0});
    return row;
}

Tween& IntroScene::tween(double seconds, Easing easing, double delay) {
    return tweens.add({.seconds = seconds, .delay = delay, .easing = easing, .rounded = true});
}
