#pragma once

#include <optional>

#include "entities/helpers/helper.hpp"

/// A helper that works by touch. It flies at one thing after another, and keeps after each however far the cat goes.
class SeekerHelper : public Helper {
protected:
    /// The states of a trip, and the action that begins one.
    struct Trip {
        Action start;
        State targeting;
        State post;
    };

    SeekerHelper(Level& level, const SpriteDef& look, const Trip& trip);

    /// Chooses the next thing to fly at, and returns whether there is one.
    virtual bool findTarget() = 0;
    /// The middle of the thing chosen, for as long as there is work to do on it.
    virtual std::optional<Point> targetMiddle() const = 0;

private:
    bool startJob() final;
    void updateJob() final;

    const Trip trip;
};
