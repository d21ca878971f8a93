#include "interfaces/panels/red_panel.hpp"

#include "display/image.hpp"
#include "display/stage.hpp"
#include "picture.hpp"
#include "utils.hpp"

namespace {

constexpr State Entering{"IS_ENTERING_STATE"};
constexpr State Exiting{"IS_EXITING_STATE"};
constexpr Action Start{"START_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr Picture EdgeStrip = "faderElement1"_hud;

/// The x of the scalloped edge of a sheet that hangs out to the left, or to the right, and is just out of sight.
double hiddenX(bool fromLeft) {
    return fromLeft ? 0 : Utils.WIDTH;
}

/// The same when it covers the screen.
double coveringX(bool fromLeft) {
    const int edgeWidth = EdgeStrip.frame().width;
    return fromLeft ? Utils.WIDTH + edgeWidth : -edgeWidth;
}

}  // namespace

RedPanel::RedPanel(Side side, State start, double coverSeconds, double uncoverSeconds) {
    buildSheet();
    stateMachine.setRules({
        {FADE_OUT, Start, Entering},
        {Entering, End, FADE_IN},
        {FADE_IN, Start, Exiting},
        {Exiting, End, FADE_OUT},
    });
    // While it covers the screen the sheet is turned round, so that its edge leads on the way in and trails on the way
    // out.
    const bool fromLeft = side == LEFT_RIGHT;
    stateMachine.setFunctionToState(FADE_OUT, [=, this] { place(fromLeft, hiddenX(fromLeft)); });
    stateMachine.setFunctionToState(Entering, [=, this] { sweepTo(coveringX(fromLeft), coverSeconds); });
    stateMachine.setFunctionToState(FADE_IN, [=, this] { place(!fromLeft, coveringX(!fromLeft)); });
    stateMachine.setFunctionToState(Exiting, [=, this] { sweepTo(hiddenX(!fromLeft), uncoverSeconds); });
    stateMachine.setState(start);
}

void RedPanel::buildSheet() {
    const Frame& strip = EdgeStrip;
    const int strips = Utils.HEIGHT / strip.height + 1;
    const int sheetHeight = strips * strip.height;
    for (int index = 0; index < strips; ++index) sheet.emplace<Image>(strip, Point(-strip.width, index * strip.height));
    sheet.emplace<Image>("redQuad"_hud, Point(-strip.width - Utils.WIDTH, 0)).setSize(Utils.WIDTH, sheetHeight);
    sheet.y = (Utils.HEIGHT - sheetHeight) / 2;
    addChild(sheet);
}

void RedPanel::startAnimation() {
    stateMachine.performAction(Start);
}

void RedPanel::update() {
    if (sweep && sweep->isComplete()) stateMachine.performAction(End);
}

void RedPanel::place(bool fromLeft, double edgeX) {
    sheet.scaleX = fromLeft ? 1 : -1;
    sheet.x = edgeX;
}

void RedPanel::sweepTo(double edgeX, double seconds) {
    sweep.emplace(Utils.rootStage->clock, TweenTiming{.seconds = seconds, .rounded = true}).moveX(sheet, edgeX);
}
