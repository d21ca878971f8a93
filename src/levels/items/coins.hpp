#pragma once

#include "levels/items/item.hpp"

enum class SparkleColor;

/// What plain and red coins share: they float where they are put, and all spin in step.
class Coin : public Item {
public:
    void updateScreenPosition(const ScreenCamera& camera) override;

    /// Takes the coin at a multiple of its worth. A red coin is worth the same however it is taken.
    void collectedAndApplyMultiplier(int multiplier = 1);

    /// It sits in ice, still and out of reach. A red coin never does.
    bool IS_FROZEN = false;

protected:
    Coin(Level& level, double x, double y, const SpriteDef& look);

    void updateStanding() override {}
    void sparkle(SparkleColor color) const;

    int MULTIPLIER = 1;
};

/// The shop's money. It is gone the moment it is taken.
class CoinItem final : public Coin {
public:
    CoinItem(Level& level, double x, double y);

    void postInit() override;
    void checkEntitiesCollision() override;
    bool isInsideInnerScreen() const override;

    void unfreeze() { IS_FROZEN = false; }

private:
    void collectedAnimation() override;
};

/// A red coin in the guise of a plain one. Some levels give a bell for three of them.
class DarkCoinItem final : public Coin {
public:
    /// Red coins that have popped in this level.
    static inline int CAUGHT_COUNTER = 0;

    DarkCoinItem(Level& level, double x, double y);

    bool isInsideInnerScreen() const override { return isInsideSoundScreen(); }

private:
    void collectedAnimation() override;
    void leapAnimation() override;
    void updateCollected() override;
};
