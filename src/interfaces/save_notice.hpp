#pragma once

#include <string_view>

#include "interfaces/panels/blue_panel.hpp"

/// Tells the player, at the top of the screen and in front of all, that progress is not being kept in that file.
/// It lets every touch through, and goes by itself.
class SaveNotice : public Container {
public:
    explicit SaveNotice(std::string_view file);

    /// One frame. False once it has been shown for long enough.
    bool update();

private:
    int framesLeft;
};
