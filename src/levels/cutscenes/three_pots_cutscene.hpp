#pragma once

#include <array>
#include <memory>
#include <optional>

#include "base/geometry.hpp"
#include "levels/cutscenes/minigame_cutscene.hpp"

class Image;

/// A bell and two coins hop out of three pots, faster and faster, and change pots between hops.
class ThreePotsCutscene final : public MinigameCutscene {
public:
    static constexpr std::array<double, 3> PotCentres{392, 472, 552};
    /// From left to right.
    using Prizes = MinigameCutscene::Prizes<PotCentres.size()>;

    ThreePotsCutscene(Level& level, std::function<void(const Prizes&)> onPrizesPlaced);
    ~ThreePotsCutscene() override;

    void updateScreenPosition(const ScreenCamera& camera) override;

    /// The layout that the prizes hop in now: which of them stands in which pot.
    int layout() const { return last_index.value_or(-1); }

private:
    /// The picture of a prize.
    struct Hopper {
        std::unique_ptr<Image> picture;
        int pot = 0;
        double y = 0;
        /// Seconds for the rise, and again for the fall.
        double time = 0;
        double tick = 0;
        bool isRising = false;

        /// One frame; true once it is down again.
        bool hop(double height);
    };

    void hop(double magnitude);
    void shuffle();
    Prizes placePrizes() const;

    /// The bell is the first.
    std::array<Hopper, PotCentres.size()> hoppers;
    std::optional<int> last_index;
};
