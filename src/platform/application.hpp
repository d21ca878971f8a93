#pragma once

/// What a platform runs.
class Application {
public:
    virtual ~Application() = default;

    /// One step of 1/60 s.
    virtual void update() = 0;
    /// The player has turned to something else. No frames run until `activate`.
    virtual void deactivate() = 0;
    virtual void activate() = 0;
};
