/*
 * Runs a list of closures in order, several in one frame if they finish at once.
 */
#include "levels/cutscenes/sequence_cutscene.hpp"

#include <string>
#include <utility>

#include "entities/entity.hpp"
#include "interfaces/hud.hpp"
#include "levels/level.hpp"
#include "strings_manager.hpp"

void SequenceCutscene::runStep() {
    everyFrame();
    while (PROGRESSION < std::ssize(steps)) {
        if (!steps[PROGRESSION]()) return;
        advance();
    }
    end();
}

void SequenceCutscene::then(std::function<void()> deed) {
    until([deed = std::move(deed)] {
        deed();
        return true;
    });
}

void SequenceCutscene::until(std::function<bool()> isDone) {
    steps.push_back(std::move(isDone));
}

// Holds the sequence for that many frames: wait(2) gives false twice, and in the third frame the
// next step runs.
void SequenceCutscene::wait(int frames) {
    until([frames]() mutable { return frames-- <= 0; });
}

// The key is copied because the step runs long after the caller's string may be gone. Later calls
// only give false, so the balloon opens once.
void SequenceCutscene::say(std::string_view key, const Entity* speaker, int delay) {
    const Handle<const Entity> actor = speaker;
    // The balloon itself moves the cutscene on, once it has closed.
    until([this, actor, delay, key = std::string(key), isOpen = false]() mutable {
        if (std::exchange(isOpen, true)) return false;
        if (actor)
            level.hud->dialogsManager.createBalloonOn(StringsManager::GetString(key), *actor, advanceLater(), delay);
        return !actor;
    });
}
