#pragma once

#include <string_view>

#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/texts/font.hpp"

/// The credits: an endless roll that crawls upward, and can be dragged and flicked.
class SettingsCreditsPanel : public BluePanel {
public:
    SettingsCreditsPanel(int width, int height);

    /// Back to the first line, where it waits a moment.
    void reset();
    void update();

    /// Where the first line is, from the top of the frame.
    double scroll() const { return textContainer.y; }

private:
    void initStrings();
    void addLine(std::string_view text, Color color = White, TextType type = TextType::TYPE_SMALL_WHITE);
    /// Sets how far below the last line the next begins.
    void leaveGap(int gap) { nextY = end_y + gap; }
    void onClick(const Touch& touch);

    Container window;
    Container textContainer;
    /// The y of the last line.
    int end_y = 0;
    int nextY = 0;

    double yPos = 0;
    double yVel = 0;
    int framesToCrawl = 0;
    bool IS_TOUCHING = false;
    /// How far the finger went in its latest move.
    double dragStep = 0;
    Listener<Touch> touchListener;
};
