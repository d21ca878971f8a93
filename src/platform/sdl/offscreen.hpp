#pragma once

#include <memory>
#include <string>

#include "display/color.hpp"
#include "platform/screen_size.hpp"

class Stage;

/// Draws a stage into memory, with the code that draws the window. It needs no display.
class Offscreen {
public:
    Offscreen(const Stage& stage, ScreenSize size);
    ~Offscreen();

    ScreenSize size() const;
    /// Draws the stage as it is now.
    void draw();
    Color colorAt(int x, int y) const;
    /// Throws `std::runtime_error` if the file cannot be written.
    void savePng(const std::string& path) const;

private:
    struct Parts;
    const Stage& stage;
    std::unique_ptr<Parts> parts;
};
