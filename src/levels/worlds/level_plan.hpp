#pragma once

#include <functional>
#include <memory>
#include <vector>

class Level;
class ScreenCamera;

/// Something that one level does beyond what its layout says. It lives for one visit.
///
/// Its constructor runs once the level is built and the walk-in has begun.
class LevelScript {
public:
    explicit LevelScript(Level& level) : level(level) {}
    virtual ~LevelScript() = default;

    /// At the end of every frame, frozen or not, and during cutscenes too.
    virtual void update() {}
    virtual void won() {}

protected:
    Level& level;
};

/// Builds something for each visit of a level.
template <class Product>
using Maker = std::function<std::unique_ptr<Product>(Level&)>;

/// A maker of a camera, a script or a cutscene that is constructed from the level and these arguments.
template <class Kind, class... Arguments>
auto make(Arguments... arguments) {
    return [=](Level& level) { return std::make_unique<Kind>(level, arguments...); };
}

/// A row of the table of levels.
struct LevelPlan {
    int number = 0;
    /// Without one the level has the plain `GameCamera`.
    Maker<ScreenCamera> camera;
    /// They run in this order.
    std::vector<Maker<LevelScript>> scripts;
};

/// A world's eight levels and its secret one. Each world has a file of its own.
using WorldPlan = std::vector<LevelPlan>;

WorldPlan world1Plan();
WorldPlan world2Plan();
WorldPlan world3Plan();
WorldPlan world4Plan();
WorldPlan world5Plan();
WorldPlan world6Plan();
