#pragma once

#include <vector>

#include "base/slot_list.hpp"
#include "levels/decorations/decoration.hpp"

class BlownDecoration;

/// The props of a level, one for each decoration record.
class DecorationsManager {
public:
    explicit DecorationsManager(Level& level);

    void update();
    void shake();
    void updateScreenPositions(const ScreenCamera& camera);

    /// The props of one type that the cat can blow over, standing or not.
    std::vector<BlownDecoration*> blowables(DecorationType type) const;
    /// How many props of one type the cat has blown over.
    int countBlown(DecorationType type) const;

    /// A cutscene may add its own.
    SlotList<Decoration> decorations;
};
