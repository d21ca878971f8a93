/*
 * Builds a panel's frame from nine-slice pictures, to which dividers and wells are added as
 * further children, in the order of the calls.
 */
#include "interfaces/panels/blue_panel.hpp"

#include "display/image.hpp"
#include "interfaces/nine_slice.hpp"

namespace {

constexpr NineSlice Body{"panel1Part", "panel1Part9"_hud};
constexpr NineSlice Plate{"panel2Part", "panel2Part9"_hud};
constexpr NineSlice Well{"wellPart", "wellPart9"_hud};

}  // namespace

BluePanel::BluePanel(int width, int height, Type type) : WIDTH(width), HEIGHT(height) {
    (type == TYPE_A ? Body : Plate).addTo(*this, Rect(0, 0, width, height));
}

void BluePanel::drawLine(double left, double top, double length) {
    const Frame& cap = "line_part_1"_hud;
    emplace<Image>(cap, Point{left, top});
    // The middle fills what the two caps leave: with caps 3 wide, a line of 50 gets 44.
    emplace<Image>("line_part_2"_hud, Point{left + cap.width, top}).setWidth(length - 2 * cap.width);
    // The mirrored cap extends to the left of its position, so it is placed at the line's very
    // end.
    emplace<Image>(cap, Point{left + length, top}).scaleX = -1;
}

void BluePanel::drawDivider(int bottom) {
    drawLine(Margin, bottom - "line_part_2"_hud.frame().height, WIDTH - 2 * Margin);
}

void BluePanel::drawWell(const Rect& box) {
    Well.addTo(*this, box);
}
