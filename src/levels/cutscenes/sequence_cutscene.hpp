#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "levels/cutscenes/cutscene.hpp"

class Entity;

/// A cutscene that its constructor writes down from top to bottom. It ends after its last step.
///
///     wait(30);
///     say("shop_1", &keeper);
///     then([] { Utils.ShopOn = true; });
///     until([] { return !Utils.ShopOn; });
///
/// A step that is done hands over to the next within the same frame.
class SequenceCutscene : public Cutscene {
protected:
    using Cutscene::Cutscene;

    void then(std::function<void()> deed);
    /// Runs `isDone` in every frame until it gives true. It may drive an actor meanwhile.
    void until(std::function<bool()> isDone);
    void wait(int frames);
    /// Opens a balloon, which shows after `delay` frames, and waits until the player has read it.
    /// It is skipped if the speaker is missing.
    void say(std::string_view key, const Entity* speaker, int delay = 0);

    /// Runs in every frame before the step, whichever it is.
    virtual void everyFrame() {}

private:
    void runStep() final;

    std::vector<std::function<bool()>> steps;
};
