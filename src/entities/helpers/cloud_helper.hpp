#pragma once

#include "entities/helpers/attacker_helper.hpp"

/// A little storm cloud that gets exactly above an enemy and drops a bolt on it.
class CloudHelper final : public AttackerHelper {
public:
    explicit CloudHelper(Level& level);

private:
    bool canBeAttacked(const Enemy& enemy) const override;
    Point attackPoint(const Enemy& enemy) const override;
    bool isLinedUp(const Enemy& enemy) const override;
    void shoot() override;
};
