#pragma once

class Entity;

/// The pulse and the sparkles of a cat that nothing can hurt.
class GoldenGlow {
public:
    void update(Entity& cat);
    void tint(Entity& cat) const;

private:
    double phase = 0;
    int framesToNextSparkle = 0;
};
