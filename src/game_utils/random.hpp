#pragma once

#include <array>

/// The platform's unseeded random number in [0, 1). Nearly every choice by chance in the game uses this one.
double randomUnit();
/// The platform's luck for what decides the play, such as a minigame's answer, in [0, 1). It is kept apart from
/// `randomUnit`, which the frames' effects draw from at every turn.
double playLuck();
/// A whole number in [0, count), from the play's luck.
int playInt(int count);
/// In [low, high), from the play's luck.
double playBetween(double low, double high);
/// An unseeded whole number in [0, count).
int randomInt(int count);
/// In [low, high).
double randomBetween(double low, double high);
/// True in `percent` of a hundred cases.
bool randomChance(double percent);
/// Any direction, in radians.
double randomAngle();

/// A seeded generator, by Knuth's subtractive method: the same seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(int seed);

    /// In [0, 2^31 - 1).
    int nextInt();
    /// In [0, 1).
    double nextNumber();
    /// In [0, maxValue).
    int nextMax(int maxValue);

private:
    static constexpr int StateSize = 55;

    std::array<int, StateSize + 1> state{};  ///< Counted from 1, as Knuth does.
    int next = 0;
    int lagged = 21;
};
