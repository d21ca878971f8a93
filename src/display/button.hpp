#pragma once

#include <functional>
#include <string>

#include "display/bitmap.hpp"
#include "display/container.hpp"

/// Shows its down face while a touch that began on it is over it, and triggers when that touch ends there.
/// It takes touches as one object, over the box of its up face; children such as a label never do.
class Button : public Container {
public:
    /// A button whose faces the caller fills.
    Button();
    Button(const Frame& upPicture, const Frame& downPicture);

    Container upFace;
    Container downFace;

    /// Tells buttons apart: a slot by its number, and any button for the routes that click it.
    std::string name;
    /// May destroy the button.
    std::function<void()> onTriggered;
    /// For a slider's knob, which stays down wherever the finger goes.
    bool staysDownOutside = false;
    double alphaWhenDisabled = 0.5;

    bool isDown() const { return downFace.visible; }
    /// Lets go without triggering.
    void release() { setDown(false); }
    bool isEnabled() const { return enabled; }
    /// A disabled button still stops touches, but does not answer them.
    void setEnabled(bool value);

protected:
    /// Lets a button move its label with its face.
    virtual void setDown(bool down);
    Node* hitTestLocal(Point point) override;

private:
    void onTouch(const Touch& touch);
    bool canBeReached() const;

    Listener<Touch> touchListener;
    bool enabled = true;
};
