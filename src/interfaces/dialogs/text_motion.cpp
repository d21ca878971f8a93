/*
 * Keeps the clocks behind the moving text, advanced once per update(), and turns them into small
 * whole offsets for shaking, waving and swaying.
 */
#include "interfaces/dialogs/text_motion.hpp"

#include "base/numbers.hpp"
#include "game_utils/random.hpp"

namespace {

constexpr int ShakePeriod = 4;
/// Each jolt goes roughly the other way from the last.
constexpr double LeastShakeTurn = 0.75 * Pi;

constexpr double WaveSpeed = 0.15;
constexpr double WavePhasePerGlyph = 0.75;
constexpr double Amplitude = 2;
constexpr double SwaysPerWave = 3;
constexpr int SwayFrames = 30;

}  // namespace

void TextMotion::update() {
    if (++shakeCounter == ShakePeriod) {
        shakeCounter = 0;
        pickShake();
    }
    wave_sin_counter += WaveSpeed;
    // Taking off a full turn leaves no jump in sway() either, as long as SwaysPerWave is a whole
    // number.
    if (wave_sin_counter >= 2 * Pi) wave_sin_counter -= 2 * Pi;
}

int TextMotion::wave(int glyphNumber) const {
    return truncToInt(std::sin(wave_sin_counter + glyphNumber * WavePhasePerGlyph) * Amplitude);
}

int TextMotion::sway() const {
    return truncToInt(std::sin(wave_sin_counter * SwaysPerWave) * Amplitude);
}

bool TextMotion::isSwayOver() const {
    return tick_since_complete > SwayFrames;
}

void TextMotion::pickShake() {
    // Angles are drawn until one differs enough; at least a quarter of them do. Rounding then
    // gives one of eight neighbouring positions, never (0, 0).
    const double previous = shakeAngle;
    while (std::abs(shakeAngle - previous) < LeastShakeTurn) shakeAngle = randomUnit() * 2 * Pi;
    shakeOffset = Point(roundToInt(std::sin(shakeAngle)), roundToInt(std::cos(shakeAngle)));
}
