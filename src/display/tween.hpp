#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/easings.hpp"
#include "display/clock.hpp"
#include "display/node.hpp"

struct TweenTiming {
    double seconds = 0;
    double delay = 0;
    Easing easing = Easings::linear;
    /// Rounds every value to a whole number, which keeps pixel art on its grid.
    bool rounded = false;
};

/// Moves values from where they are when its delay ends to their targets. Destroying it stops it, with no callback.
class Tween final : public Animated {
public:
    Tween(Clock& clock, const TweenTiming& timing);

    /// A node that is destroyed drops out of the tween.
    Tween& moveX(Node& node, double target);
    Tween& moveY(Node& node, double target);
    Tween& moveTo(Node& node, Point target) { return moveX(node, target.x).moveY(node, target.y); }
    Tween& fadeTo(Node& node, double target);
    /// The value must outlive the tween.
    Tween& animate(double& value, double target);
    /// Runs once, after the last step. It may destroy the tween and its owner.
    Tween& then(std::function<void()> callback);

    bool isComplete() const { return !isEnrolled(); }
    /// Stops it with no callback and drops its tracks, keeping their room.
    void stop();
    /// Sets it going again from the start of its delay, for the tracks that are added next. It makes nothing new.
    Tween& restart(Clock& clock);

    void step() override;

private:
    struct Track {
        /// Null for the opacity of `node`.
        double* value = nullptr;
        Handle<Node> node;
        bool belongsToNode = true;
        double target = 0;
        double start = 0;
    };

    void apply(Track& track, bool isFirstStep) const;

    TweenTiming timing;
    Ticks duration;
    /// Negative during the delay.
    Ticks elapsed;
    bool started = false;
    std::vector<Track> tracks;
    std::function<void()> onComplete;
};

/// Owns the tweens of one screen or panel, so that none outlives what it moves or calls.
class Tweens {
public:
    explicit Tweens(Clock& clock) : clock(clock) {}

    /// The result is for chaining: `tweens.add({.seconds = 0.5}).moveY(logo, 40).then(...)`.
    Tween& add(const TweenTiming& timing);
    void after(double seconds, std::function<void()> callback) { add({.seconds = seconds}).then(std::move(callback)); }
    /// Stops them all where they are, with no callbacks.
    void clear() { running.clear(); }

private:
    Clock& clock;
    std::vector<std::unique_ptr<Tween>> running;
};
