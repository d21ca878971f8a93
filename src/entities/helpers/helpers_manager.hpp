#pragma once

#include <array>
#include <memory>

#include "entities/helpers/helper.hpp"

/// Owns a level's seven helpers, and runs the one that has been summoned. They are numbered from 1, as their items go.
class HelpersManager {
public:
    static constexpr int HelperCount = 7;

    /// A helper that the last run left in the saved game is there from the start, hatched and free of charge.
    explicit HelpersManager(Level& level);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// Puts that helper's egg in place of the active helper. It costs an item, unless it is a random gift.
    void changeHelper(int index, bool isRandom = false);
    /// The level is won: the helper takes its leave.
    void flyAway();
    /// The player has left the level, and the helper does not come along.
    static void dismiss();

    /// The active helper, or null.
    Helper* helper() const { return activeHelper; }

private:
    Helper* helperAt(int index) const;

    Level& level;
    std::array<std::unique_ptr<Helper>, HelperCount> helpers;
    Helper* activeHelper = nullptr;
};
