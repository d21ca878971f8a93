#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "display/container.hpp"
#include "game_utils/state_machine.hpp"
#include "interfaces/dialogs/text_motion.hpp"

class Balloon;
class Button;
class GameSprite;
class Paragraph;
class ScreenCamera;
struct SpriteDef;

/// A speech balloon over a point of the level: it grows in, types its pages, and shrinks when the last is dismissed.
///
/// `DialogsManager` owns it. Keep a `Handle<Dialog>`, which expires when the balloon has gone.
class Dialog : public Container {
public:
    struct Options {
        /// Runs once, when the balloon has shrunk away. A balloon that is dropped never runs it.
        std::function<void()> onComplete;
        /// Updates to wait before the balloon shows.
        int delay = 0;
        /// Shown under the last page.
        const SpriteDef* picture = nullptr;
        /// With this, the last page has a button that asks for a rating.
        std::function<void()> onRate;
    };

    /// The anchor is the middle of the balloon's bottom edge, in the level.
    Dialog(Point anchor, std::string_view text, Options options);
    ~Dialog() override;

    void update();
    /// Shows a balloon that has been shown before, or built ahead, as new over another anchor. Its handles have expired.
    void reopen(Point anchor, Options options);
    void updateScreenPosition(const ScreenCamera& camera);
    /// Pushes the balloon, for good, away from the edge of the screen if its anchor is that near one now.
    void keepOnScreen(double anchorScreenX);

    /// A tap: finishes the page that is being typed, or turns to the next, or closes the balloon after the last.
    void processInput();
    /// Closes the balloon early. It has no effect while the delay runs.
    void endRendering();

    /// The page is complete.
    bool isWaitingForInput() const;
    std::size_t pageCount() const { return paragraphs.size(); }
    /// Takes the balloon off the screen and back to its start, and expires its handles, so that it may be reopened.
    void putAway();

    /// Set it to drop the balloon at once.
    bool dead = false;
    int WIDTH = 0;
    int HEIGHT = 0;

private:
    void layOutPages(std::string_view text);
    void addPicture(const SpriteDef& picture);
    void addRateButton(std::function<void()> onRate);
    void initStateMachine();
    bool isStateOver() const;
    Paragraph& page() const { return *paragraphs[currentParagraph]; }

    Point anchor;
    int edgeShift = 0;
    int delay;
    std::function<void()> onComplete;

    StateMachine stateMachine;
    TextMotion motion;
    std::unique_ptr<Balloon> balloon;
    std::unique_ptr<GameSprite> sprite;
    std::unique_ptr<Button> rateButton;
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    std::size_t currentParagraph = 0;
};
