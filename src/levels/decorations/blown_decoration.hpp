#pragma once

#include "levels/decorations/decoration.hpp"

struct BlownKind;

/// A prop that the running cat blows over, for the rest of the visit.
class BlownDecoration : public Decoration {
public:
    static bool canBeBlown(DecorationType type);

    BlownDecoration(Level& level, const DecorationRecord& record);

    void update() override;

    bool isBlown() const { return blown; }
    /// Where it stands, and the picture that it shows.
    Point place() const { return position; }
    const GameSprite& look() const { return *sprite; }

    const DecorationType type;
    /// For a snowman of the memory game: its face, from 1 to 8, and whether the game has asked for that one.
    const int face;
    bool isCorrect = false;

private:
    void blow();
    void showRemains();

    const BlownKind& kind;
    bool blown = false;
};
