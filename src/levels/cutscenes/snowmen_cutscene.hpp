#pragma once

#include <array>
#include <functional>

#include "base/handle.hpp"
#include "levels/cutscenes/minigame_cutscene.hpp"
#include "sprites/game_sprite.hpp"

class PotCollision;

/// The memory game of the snowfield: four of the eight snowman faces rise out of the pot, one after the other, and
/// every snowman of the level that wears one of them is marked as one to bowl over.
class SnowmenCutscene final : public MinigameCutscene {
public:
    static constexpr int Faces = 8;
    static constexpr int FacesShown = 4;
    /// Where the cat stops, and where the faces rise from, behind the pot.
    static constexpr double ShowCentre = 408;
    static constexpr Point FaceRest{400, 400};
    static constexpr double FaceRise = 24;

    /// Pictures 1 to `Faces`, in the order in which they rise.
    using Progression = std::array<int, FacesShown>;

    /// `onMarked` runs once the snowmen have been marked, as the show ends.
    SnowmenCutscene(Level& level, std::function<void()> onMarked);
    ~SnowmenCutscene() override;

    const Progression& faces() const { return progression; }

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    void drawFaces();
    void shakePot();
    void showFace(int place);
    /// One frame of a rise or a fall of `distance` px from `from`; true once it is over.
    bool moveFace(double from, double distance);
    void markSnowmen() const;

    Progression progression{};
    GameSprite face;
    Point facePosition = FaceRest;
    double faceTick = 0;
    Handle<PotCollision> pot;
    double potX = 0;
};
