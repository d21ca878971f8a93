/*
 * Shows four number fields and four sliders for input, and four fields that other code fills in. A
 * slider keeps no number of its own: it works its value out from the position of its knob and its
 * multiplier whenever it is asked. Dragging the knob also writes that value into the slider's
 * display.
 */
#include "interfaces/panels/debug_input_panel.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr double TrackLeft = 32;
constexpr double TrackLength = 160;
constexpr double KnobRadius = 4;

}  // namespace

void DebugInputPanel::Field::enter(const std::string& text) {
    // Reads the number at the start of the text and ignores what follows, so "3px" gives 3; text
    // without a number gives 0.
    number = std::strtod(text.c_str(), nullptr);
    updateText(text);
}

DebugInputPanel::Slider::Slider() : knob(2 * KnobRadius, 2 * KnobRadius, White) {
    emplace<Quad>(TrackLength, 2, 0x808080).setPosition(TrackLeft, KnobRadius - 1);
    knob.x = TrackLeft + TrackLength / 2 - KnobRadius;
    multiplier.x = 204;
    multiplier.enter("1");
    display.x = 256;
    display.enter("0");
    for (Node* part : std::array<Node*, 3>{&knob, &multiplier, &display}) addChild(*part);

    dragListener.connect(touched, [this](const Touch& touch) {
        if (touch.target.get() != &knob) return;
        // The clamp holds the knob's centre on the track, and the radius is then taken off because
        // x is the knob's left edge.
        knob.x = std::clamp(globalToLocal(touch.position).x, TrackLeft, TrackLeft + TrackLength) - KnobRadius;
        display.enter(std::to_string(value()));
    });
}

double DebugInputPanel::Slider::value() const {
    // Maps the knob's centre from the track to -1..1 and scales it: x = 108 puts the centre at
    // 112, half way along, which gives 0, and x = 188 gives the whole multiplier.
    return ((knob.x + KnobRadius - TrackLeft) / TrackLength - 0.5) * 2 * multiplier.value();
}

DebugInputPanel::DebugInputPanel() {
    emplace<Quad>(320, 208, Black).setAlpha(0.5);
    const auto place = [this](Node& node, Point position, const std::string& label) {
        emplace<GameText>(label, GameText::TYPE_SMALL_WHITE).setPosition(8 + position.x, position.y);
        node.setPosition(position);
        addChild(node);
    };
    const std::array inputs{&c1, &c2, &c3, &c4};
    const std::array sliders{&s1, &s2, &s3, &s4};
    const std::array outputs{&text1, &text2, &text3, &text4};
    for (int i = 0; i < 4; ++i) {
        const std::string number = std::to_string(i + 1);
        const Point cell(i % 2 * 160, i / 2 * 24);
        place(*inputs[i], cell + Point{0, 8}, "c" + number);
        // Moves the field clear of its label; the sliders need no such shift, as their own parts
        // begin at TrackLeft.
        inputs[i]->x += TrackLeft;
        place(*sliders[i], Point(0, 60 + i * 24), "s" + number);
        place(*outputs[i], cell + Point{TrackLeft, 160}, "");
    }
}

DebugInputPanel& DebugInputPanel::getInstance() {
    static DebugInputPanel instance;
    return instance;
}
