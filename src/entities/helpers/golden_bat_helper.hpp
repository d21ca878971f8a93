#pragma once

#include <vector>

#include "entities/helpers/seeker_helper.hpp"

class Coin;

/// Fetches coins, and makes each one that it touches worth double.
class GoldenBatHelper final : public SeekerHelper {
public:
    explicit GoldenBatHelper(Level& level);

private:
    bool findTarget() override;
    std::optional<Point> targetMiddle() const override;
    void act() override;

    /// Every coin that is not in ice: the loose ones, and then those of the rings.
    std::vector<Coin*> freeCoins() const;

    Handle<Coin> coinTarget;
};
