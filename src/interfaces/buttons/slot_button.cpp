/*
 * Stacks a container of pictures on a raised button and shifts it as the button goes down or up,
 * so whatever is placed in `pictures` sinks along.
 */
#include "interfaces/buttons/slot_button.hpp"

#include "base/numbers.hpp"
#include "display/image.hpp"
#include "display/pivot.hpp"
#include "interfaces/buttons/button_faces.hpp"

SlotButton::SlotButton(int width, int height, int sinkDepth) : WIDTH(width), HEIGHT(height), sinkDepth(sinkDepth) {
    addRaisedFaces(*this, width, height);
    addChild(pictures);
}

Image& SlotButton::addPicture(Picture picture, double share) {
    // The share is taken of the top without the lip: a height of 96 and a share of 0.5 give 45.
    auto& image = pictures.emplace<Image>(picture, Point(WIDTH / 2, truncToInt((HEIGHT - ButtonLip) * share)));
    centrePivot(image);
    return image;
}

void SlotButton::lock() {
    touchable = false;
    // The qualified call skips any override in a derived class.
    SlotButton::setDown(true);
}

void SlotButton::setDown(bool down) {
    Button::setDown(down);
    pictures.y = down ? sinkDepth : 0;
}
