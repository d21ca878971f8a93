#pragma once

#include "entities/helpers/attacker_helper.hpp"

/// Floats between the cat and an enemy and blows bubbles at it: faster and truer under water.
class JellyfishHelper final : public AttackerHelper {
public:
    explicit JellyfishHelper(Level& level);

private:
    bool canBeAttacked(const Enemy& enemy) const override;
    Point attackPoint(const Enemy& enemy) const override;
    bool isLinedUp(const Enemy&) const override { return true; }
    bool givesUpOn(const Enemy& enemy) const override { return isDistantFromHero() || !canBeAttacked(enemy); }
    void keepAfter(const Enemy& enemy) override;
    void shoot() override;
    int coolDownFrames() const override;
    void afterMove() override;
    void splash() override;

    /// It leaves alone an enemy that is closer than this to the cat.
    double MIN_DISTANCE = 48;
};
