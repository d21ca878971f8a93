/*
 * Builds the scripts that the worlds' tables are made of: one that acts once, one that acts in
 * every frame, and one that leads a boss fight from the wait to the aftermath. The cutscene and
 * story makers are both a `once` with a narrower condition or a fixed deed. Each maker holds
 * copies of its arguments and builds a new script for each visit, so the flags and counters in the
 * scripts start afresh.
 */
#include "levels/worlds/triggers.hpp"

#include "levels/cutscenes/cutscene.hpp"
#include "utils.hpp"

namespace {

/// The end cutscene waits for this many frames without the boss.
constexpr int AftermathFrames = 22;

class Trigger : public LevelScript {
public:
    Trigger(Level& level, Condition condition, Deed deed)
        : LevelScript(level), condition(std::move(condition)), deed(std::move(deed)) {}

    void update() override {
        if (hasFired || !condition(level)) return;
        // Set before the deed runs, so that the deed can't be set off again from within itself.
        hasFired = true;
        deed(level);
    }

private:
    const Condition condition;
    const Deed deed;
    bool hasFired = false;
};

class Routine : public LevelScript {
public:
    Routine(Level& level, Deed deed) : LevelScript(level), deed(std::move(deed)) {}

    void update() override { deed(level); }

private:
    const Deed deed;
};

class BossScript : public LevelScript {
public:
    // The boss is placed while the script is being constructed, so it is in the level before the
    // first update. The handle only watches it; the level's enemies hold it.
    BossScript(Level& level, const BossFight& fight) : LevelScript(level), fight(fight), boss(&fight.place(level)) {}

    void update() override {
        // The count starts only after the fight has begun and the boss is gone. It passes 22 just
        // once and runs on, so the end cutscene starts a single time; a fight without an `end`
        // doesn't count at all.
        if (!hasStarted) {
            waitForHero();
        } else if (fight.end && !boss && ++framesWithoutBoss == AftermathFrames) {
            level.startCutscene(fight.end(level));
        }
    }

private:
    void waitForHero() {
        // This still runs in the frame in which the fight starts, as the condition is tested after
        // it.
        if (boss && fight.whileWaiting) fight.whileWaiting(*boss);
        hasStarted = fight.startsWhen(level);
        if (hasStarted) level.startCutscene(fight.start(level));
    }

    const BossFight fight;
    Handle<Entity> boss;
    bool hasStarted = false;
    int framesWithoutBoss = 0;
};

}  // namespace

Maker<LevelScript> once(Condition condition, Deed deed) {
    return make<Trigger>(condition, deed);
}

Maker<LevelScript> atEveryFrame(Deed deed) {
    return make<Routine>(deed);
}

Maker<LevelScript> cutsceneWhen(Condition condition, Maker<Cutscene> cutscene) {
    return once(condition, [=](Level& level) { level.startCutscene(cutscene(level)); });
}

Maker<LevelScript> storyWhen(int progressionEntry, Condition condition, Maker<Cutscene> cutscene) {
    const auto isDue = [=](const Level& level) {
        // The entry is tested first, so the condition isn't asked once the story has been told.
        // The entry is only read here.
        return Utils.Slot.gameProgression[progressionEntry] == 0 && condition(level);
    };
    return cutsceneWhen(isDue, cutscene);
}

Condition heroReaches(double x) {
    return [=](const Level& level) { return level.hero().xPos >= x; };
}

Maker<LevelScript> bossFight(BossFight fight) {
    return make<BossScript>(fight);
}
