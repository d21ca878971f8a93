#include "game_utils/random.hpp"

#include <cstdlib>

#include "base/numbers.hpp"
#include "platform/platform.hpp"
#include "utils.hpp"

namespace {

constexpr int MBIG = 2147483647;
constexpr int MSEED = 161803398;
constexpr int WarmUpRounds = 4;

int subtract(int a, int b) {
    const int difference = a - b;
    return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

double randomUnit() {
    return Utils.platform->device.random();
}

double playLuck() {
    return Utils.platform->device.chance();
}

int playInt(int count) {
    return truncToInt(playLuck() * count);
}

double playBetween(double low, double high) {
    return low + playLuck() * (high - low);
}

int randomInt(int count) {
    return truncToInt(randomUnit() * count);
}

double randomBetween(double low, double high) {
    return low + randomUnit() * (high - low);
}

bool randomChance(double percent) {
    return randomUnit() * 100 < percent;
}

double randomAngle() {
    return randomUnit() * 2 * Pi;
}

Random::Random(int seed) {
    int previous = MSEED - std::abs(seed);
    int value = 1;
    state[StateSize] = previous;
    for (int i = 1; i < StateSize; ++i) {
        int& entry = state[21 * i % StateSize];
        entry = value;
        value = subtract(previous, value);
        previous = entry;
    }
    for (int round = 0; round < WarmUpRounds; ++round) {
        for (int i = 1; i <= StateSize; ++i) state[i] = subtract(state[i], state[1 + (i + 30) % StateSize]);
    }
}

int Random::nextInt() {
    next = next % StateSize + 1;
    lagged = lagged % StateSize + 1;
    return state[next] = subtract(state[next], state[lagged]);
}

double Random::nextNumber() {
    return nextInt() * (1.0 / MBIG);
}

int Random::nextMax(int maxValue) {
    return truncToInt(nextNumber() * maxValue);
}
