/*
 * Draws random numbers from the platform's plain source, from its separate luck source, or from
 * the seeded `Random` class. The free functions scale a single draw from one of the first two, and
 * need `Utils.platform` to be set. `Random` fills a 55-entry table from its seed, and each draw
 * rewrites one entry, so the order of calls decides the numbers that follow.
 */
#include "game_utils/random.hpp"

#include <cstdlib>
#include <stdexcept>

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

Random::Random(int seed) : seedGiven(seed) {
    int previous = MSEED - std::abs(seed);
    int value = 1;
    state[StateSize] = previous;
    for (int i = 1; i < StateSize; ++i) {
        // 21 and 55 share no factor, so the 54 steps fill entries 1 to 54 once each, in the order
        // 21, 42, 8 and so on. Entry 0 stays unused.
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
    // Both indexes run from 1 to 55 and skip 0 when they wrap; the first call combines entries 1
    // and 22.
    next = next % StateSize + 1;
    lagged = lagged % StateSize + 1;
    return state[next] = subtract(state[next], state[lagged]);
}

double Random::nextNumber() {
    return nextInt() * (1.0 / MBIG);
}

int Random::nextMax(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("Random::nextMax: maxValue is negative");
    return truncToInt(nextNumber() * maxValue);
}

int Random::nextMinMax(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("Random::nextMinMax: minValue is above maxValue");
    const double range = static_cast<double>(maxValue) - minValue;
    const double sample = range <= MBIG ? nextNumber() : nextWide();
    // Truncating before minValue is added keeps the shares even around zero: for -3 to 3 and a
    // sample of 0.25, 1.5 becomes 1 and gives -2, where truncating -1.5 would give -1.
    return static_cast<int>(static_cast<long long>(sample * range) + minValue);
}

// The first draw gives the size, and an even second draw makes it negative. The shift by MBIG - 1
// then brings the sum to between 0 and 2 * MBIG - 2, so the quotient stays below 1.
double Random::nextWide() {
    double sample = nextInt();
    if (nextInt() % 2 == 0) sample = -sample;
    return (sample + (MBIG - 1.0)) / (2.0 * MBIG - 1.0);
}

void Random::nextBytes(std::vector<std::uint8_t>* buffer, int length) {
    if (!buffer) throw std::invalid_argument("Random::nextBytes: no buffer");
    for (int i = 0; i < length; ++i) buffer->push_back(static_cast<std::uint8_t>(nextInt() % 256));
}
