#pragma once

#include "display/button.hpp"
#include "picture.hpp"

class Image;

/// A raised button of a chooser, whose pictures sink with it. A locked one stays sunk and takes no touch.
class SlotButton : public Button {
public:
    virtual void update() {}

protected:
    /// The pictures move down by `sinkDepth`.
    SlotButton(int width, int height, int sinkDepth);

    /// Centres a picture on the button's middle line, at that share of the way down its top.
    Image& addPicture(Picture picture, double share);
    void lock();
    void setDown(bool down) override;

    Container pictures;

private:
    const int WIDTH;
    const int HEIGHT;
    const int sinkDepth;
};
