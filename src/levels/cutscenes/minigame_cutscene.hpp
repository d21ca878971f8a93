#pragma once

#include <array>

#include "base/handle.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class Item;

/// The show that opens the game of a secret level.
class MinigameCutscene : public SequenceCutscene {
public:
    /// The real pick-ups that the show leaves, one for each place of the game.
    template <std::size_t Places>
    using Prizes = std::array<Handle<Item>, Places>;

protected:
    using SequenceCutscene::SequenceCutscene;

    /// A show keeps its time as a running sum of these, in doubles: a quarter second then lasts 16 frames.
    static constexpr double FrameSeconds = 1.0 / 60;

    /// A step: walks the cat to the right, and stops it with its centre on that x once it has reached it. With
    /// `untilStanding`, it also waits until the cat stands there, and puts it back on that x while it lands.
    void walkHeroTo(double centreX, bool untilStanding = false);
    /// The same, but the cat must have gone past that x: one just on it still takes a step.
    void walkHeroPast(double centreX);
    /// Leaves the bell of the level's first slot, or a coin, at that top left.
    Item& placePrize(bool isBell, double x, double y) const;

private:
    void walkHero(double centreX, bool untilStanding, bool past);
};

/// Walls the cat into the present view, until the game is decided.
void lockView(Level& level);
/// The same, but never into less than the field from `left` to `right`: a view narrower than the field follows the
/// cat across it.
void lockView(Level& level, double left, double right);
/// Gives the camera the layout's side margins back.
void unlockView(Level& level);
