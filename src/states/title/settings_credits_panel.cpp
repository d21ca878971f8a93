/*
 * Builds the credits as one tall column of text inside a clipped window and scrolls that column a
 * little on each update. Lines are placed top to bottom by a running position, and the last one
 * tells the scrolling where the roll ends. Touches only record the latest drag and whether a
 * finger is down; update turns them into speed, so a drag moves the roll, a release lets it run
 * on, and the speed then settles into the crawl.
 */
#include "states/title/settings_credits_panel.hpp"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "display/stage.hpp"
#include "interfaces/texts/game_text.hpp"
#include "platform/deployment.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

namespace {

constexpr Color Pink = 0xFFAFCC;
constexpr int LineSpacing = 3;
constexpr int Wide = 48;
constexpr int Narrow = 32;

/// The gap after the lines of each heading.
constexpr int Gaps[]{Wide,   Wide,   Wide,   Narrow, Narrow, Wide, Narrow, Narrow,
                     Narrow, Narrow, Narrow, Narrow, Narrow, Wide, Narrow};
enum Heading { Version = 0, Publisher = 1, Studio = 2, Divider = 6 };
/// Between the publisher's name and its addresses.
constexpr int AddressGap = 24;

constexpr double StartY = 32;
/// How far the roll leaves the frame before it comes round again.
constexpr double Overrun = 32;
constexpr int PauseFrames = 91;
constexpr double CrawlSpeed = -0.5;
constexpr double Settling = 0.1;
constexpr double SmallestDrag = 0.5;

}  // namespace

SettingsCreditsPanel::SettingsCreditsPanel(int width, int height)
    : BluePanel(width, height),
      touchListener(Utils.rootStage->touched, [this](const Touch& touch) { onClick(touch); }) {
    window.clipRect = Rect(0, 2, width, height - 4);
    window.addChild(textContainer);
    addChild(window);
    initStrings();
    reset();
}

void SettingsCreditsPanel::initStrings() {
    addLine("WHISKERDASH.", White, TextType::TYPE_BIG);
    addLine(deployment().copyright, Pink);
    leaveGap(Wide);
    for (int heading = 0; heading < std::ssize(Gaps); ++heading) {
        addLine(StringsManager::GetString("credits_line_" + std::to_string(heading)),
                heading == Divider ? White : Pink);
        const auto lines = heading == Version ? std::vector{deployment().version} : deployment().creditsUnder(heading);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Opens the space before the third line under this heading, where the addresses begin.
            if (heading == Publisher && i == 2) leaveGap(AddressGap);
            const bool isStudioAddress = heading == Studio && i == 1;
            addLine(lines[i], isStudioAddress ? Pink : White);
        }
        leaveGap(Gaps[heading]);
    }
}

void SettingsCreditsPanel::addLine(std::string_view text, Color color, TextType type) {
    GameText& line = textContainer.emplace<GameText>(text, type);
    line.setColor(color);
    line.setPosition(WIDTH / 2 - line.WIDTH / 2, nextY);
    // Gaps are measured from the top of this line and replace one another rather than add up.
    // After a line at 100 with a height of 10 the next would begin at 113, but a following
    // leaveGap(48) moves it to 148.
    end_y = nextY;
    leaveGap(line.HEIGHT + LineSpacing);
}

void SettingsCreditsPanel::reset() {
    textContainer.y = yPos = StartY;
    yVel = dragStep = 0;
    framesToCrawl = PauseFrames;
    // Touches are ignored while the panel is hidden, so the end of one may have gone unnoticed;
    // without this the roll could come back still held.
    IS_TOUCHING = false;
}

void SettingsCreditsPanel::update() {
    if (IS_TOUCHING) {
        // A tiny step counts as holding still. The speed set here stays after the release, which
        // makes the flick.
        yVel = std::abs(dragStep) < SmallestDrag ? 0 : dragStep;
        framesToCrawl = 0;
    } else if (framesToCrawl > 0) {
        --framesToCrawl;
    } else {
        // Closes a tenth of the distance to the crawl on each update: from rest the speed becomes
        // -0.05, then -0.095, and nears -0.5.
        yVel += (CrawlSpeed - yVel) * Settling;
    }
    yPos += yVel;

    // With the last line at 500 the limit is -532. Beyond it the roll re-enters just below the
    // frame; dragged too far down, it jumps to the limit itself. Neither landing place meets the
    // other's test, so it can't flip back and forth.
    const double pastTheEnd = -(end_y + Overrun);
    if (yPos < pastTheEnd)
        yPos = HEIGHT + 4;
    else if (yPos > HEIGHT + Overrun)
        yPos = pastTheEnd;
    // The fraction is kept in yPos, as a crawl of half a unit would be lost if the rounded value
    // were carried on.
    textContainer.y = std::floor(yPos);
}

void SettingsCreditsPanel::onClick(const Touch& touch) {
    if (!visible || touch.isOnButton) return;
    dragStep = (touch.position.y - touch.previousPosition.y) * Utils.GFX_INV_SCALE;
    // A drag must begin inside the frame, but it may continue and end outside.
    if (touch.phase == TouchPhase::Began && Rect(0, 0, WIDTH, HEIGHT).contains(globalToLocal(touch.position)))
        IS_TOUCHING = true;
    if (touch.phase == TouchPhase::Ended) IS_TOUCHING = false;
}
