#pragma once

#include <array>
#include <cstdint>
#include <vector>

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

    int seed() const { return seedGiven; }

    /// In [0, 2^31 - 1).
    int nextInt();
    /// In [0, 1).
    double nextNumber();
    /// In [0, maxValue), and 0 when maxValue is 0. A negative maxValue is an `std::invalid_argument`.
    int nextMax(int maxValue);
    /// In [minValue, maxValue), and minValue when the two are equal; minValue above maxValue is an
    /// `std::invalid_argument`. A range wider than 2^31 - 1 takes two draws.
    int nextMinMax(int minValue, int maxValue);
    /// Appends `length` bytes to the buffer, a draw each. A null buffer is an `std::invalid_argument`.
    void nextBytes(std::vector<std::uint8_t>* buffer, int length);

private:
    /// A draw over the whole width of a range that one draw cannot cover, in [0, 1).
    double nextWide();

    int seedGiven;
    static constexpr int StateSize = 55;

    std::array<int, StateSize + 1> state{};  ///< Counted from 1, as Knuth does.
    int next = 0;
    int lagged = 21;
};
