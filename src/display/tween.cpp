/*
 * Moves a set of tracks on with each step of a clock. Creating or restarting a tween enrols it
 * there, and leaving the clock is what marks it complete. The chained calls only record tracks and
 * a callback; start values are read at the first step after the delay.
 */
#include "display/tween.hpp"

#include <utility>

// Time starts below zero by the delay: 0.5 s gives -30000, and the values first move on the step
// that passes 0.
Tween::Tween(Clock& clock, const TweenTiming& timing)
    : timing(timing), duration(toTicks(timing.seconds)), elapsed(-toTicks(timing.delay)) {
    // Most tweens move a point or three numbers: one allocation, not one for each track.
    tracks.reserve(4);
    clock.add(*this);
}

void Tween::stop() {
    leave();
    tracks.clear();
    onComplete = nullptr;
}

Tween& Tween::restart(Clock& clock) {
    stop();
    elapsed = -toTicks(timing.delay);
    started = false;
    clock.add(*this);
    return *this;
}

Tween& Tween::moveX(Node& node, double target) {
    tracks.push_back({.value = &node.x, .node = &node, .target = target});
    return *this;
}

Tween& Tween::moveY(Node& node, double target) {
    tracks.push_back({.value = &node.y, .node = &node, .target = target});
    return *this;
}

Tween& Tween::fadeTo(Node& node, double target) {
    // Without a `value` pointer the track goes through `setAlpha`, which clamps it.
    tracks.push_back({.node = &node, .target = target});
    return *this;
}

Tween& Tween::animate(double& value, double target) {
    // Without this flag the empty handle would look like a destroyed node, and the track would be
    // skipped.
    tracks.push_back({.value = &value, .belongsToNode = false, .target = target});
    return *this;
}

Tween& Tween::then(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::step() {
    elapsed += TicksPerStep;
    if (elapsed <= 0) return;

    const bool isFirstStep = !std::exchange(started, true);
    for (Track& track : tracks) apply(track, isFirstStep);
    if (elapsed < duration) return;

    // Leaves before the callback, so that a restart from inside it stays enrolled. The callback is
    // held in a local because it may destroy this tween, whose members must not be touched
    // afterwards.
    leave();
    if (const auto callback = std::exchange(onComplete, nullptr)) callback();
}

void Tween::apply(Track& track, bool isFirstStep) const {
    // Checked before `value` is read, since that pointer leads into the node.
    if (track.belongsToNode && !track.node) return;
    if (isFirstStep) track.start = track.value ? *track.value : track.node->alpha();

    double value = track.target;
    // The last step skips the easing and lands exactly on the target, so a duration of 0 is never
    // divided by.
    if (elapsed < duration) {
        value = timing.easing(static_cast<double>(elapsed), track.start, track.target - track.start,
                              static_cast<double>(duration));
    }
    if (timing.rounded) value = roundToInt(value);

    if (track.value) {
        *track.value = value;
    } else {
        track.node->setAlpha(value);
    }
}

Tween& Tweens::add(const TweenTiming& timing) {
    // Finished tweens are freed here, not when they end. A callback that adds a tween may thus
    // destroy the one that called it.
    std::erase_if(running, [](const auto& tween) { return tween->isComplete(); });
    return *running.emplace_back(std::make_unique<Tween>(clock, timing));
}
