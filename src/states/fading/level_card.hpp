#pragma once

#include <initializer_list>
#include <string_view>

#include "display/tween.hpp"
#include "interfaces/panels/coins_panel.hpp"
#include "interfaces/panels/items_panel.hpp"
#include "interfaces/panels/red_panel.hpp"
#include "interfaces/panels/time_line.hpp"
#include "states/state.hpp"

/// A fade into or out of a level. A red wipe covers the screen, lines slide in behind it, the coins and a time fade in,
/// and once the screens have been exchanged all of it leaves by the far side.
class LevelCard : public IState {
public:
    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

protected:
    LevelCard(RedPanel::Side side, std::string_view timeLabelKey, int seconds);

    /// Adds a line that waits beside the screen, to be centred when it slides in.
    GameText& addLine(std::string_view text, int top, TextType type = TextType::TYPE_BIG);
    /// Brings a line to the middle, with a bounce.
    Tween& slideIn(Node& line, double delay);
    /// Sends these on by a screen's width.
    Tween& slideOn(std::initializer_list<Node*> lines, double seconds, double delay = 0);
    /// Starts the uncovering sweep, and sends the coins and these lines along with it.
    void leave(std::initializer_list<Node*> lines);

    /// The wipe, the collectibles, the coins and the time are all there.
    bool hasArrived() const;

    /// Where lines wait.
    const int startX;
    Container container;
    ItemsPanel itemsPanel;
    CoinsPanel coinsPanel;
    TimeLine timeLine;
    Tweens tweens;

private:
    /// Starts the card's own lines, on its second frame.
    virtual void tweensIn() = 0;
    /// Called in every frame of the covering. Tells whether the screens may be exchanged.
    virtual bool updateCover() = 0;
    /// Called in every frame over the new screen, counted from 1, until it calls `leave`.
    virtual void updateHold(int frame) = 0;

    void cover(Game& game);
    void uncover(Game& game);

    /// A screen's width, in the direction of the wipe.
    const int travel;
    RedPanel redPanel;
    /// Of the current half.
    int frames = 0;
    bool isLeaving = false;
    bool TWEENS_COMPLETE = false;
};
