/*
 * Plays the meeting at a bell gate, with its course fixed in the constructor. The bells are
 * compared with the gate's price once, and that result chooses the keeper's words, whether the cat
 * is sent back and whether progress is saved. Steps that use the keeper are queued only if one was
 * found. Sending the cat back and saving work without him.
 */
#include "levels/cutscenes/gate_cutscene.hpp"

#include "entities/hero.hpp"
#include "entities/npcs/keepers.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/gates/lever_collision.hpp"
#include "levels/level.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "sprites/particles/particle_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int FramesBeforePandaSpeaks = 32;
constexpr int FramesBeforeGlint = 31;
constexpr int FramesAfterGlint = 60;
constexpr Point GlintOffset{2, 2};
/// The pause in which a keeper counts.
constexpr int ThinkingDelay = 30;

constexpr double LeverPushedAt = 544;
/// Levers from here on belong to the rest of the level.
constexpr double GateYardEnd = 608;

NPC* findKeeper(const Level& level, GateKeeper keeper) {
    const SlotList<NPC>& npcs = level.npcsManager->npcs;
    if (keeper == GateKeeper::Panda) return npcs.last<PandaNPC>();
    return npcs.last<BellGuyNPC>();
}

void pushLever(Level& level) {
    LeverCollision* found = nullptr;
    for (LeverCollision* lever : level.collisionsManager->collisions.all<LeverCollision>()) {
        // Of several levers in the yard the last in the list wins; if there is none, nothing is
        // pushed.
        if (lever->xPos < GateYardEnd) found = lever;
    }
    if (found) found->cutsceneOpenGate();
}

}  // namespace

// Keeps a reference to the gate, which must outlive the scene: the walk back and the end effects
// still read it.
GateCutscene::GateCutscene(Level& level, const BellGate& gate)
    : SequenceCutscene(level),
      gate(gate),
      hasEnough(Utils.Slot.playerInventory[LevelItems::ITEM_BELL] >= gate.bells),
      keeper(findKeeper(level, gate.keeper)) {
    if (keeper) {
        keeper->fadeQuestBalloon();
        gate.keeper == GateKeeper::Panda ? meetPanda() : meetBellGuy();
    }
    // Stands outside the keeper's branch, so a gate without a keeper still turns away a cat with
    // too few bells.
    if (!hasEnough) sendHeroBack();
}

void GateCutscene::meetPanda() {
    wait(FramesBeforePandaSpeaks);
    // The greeting is optional, the demand is not.
    if (!gate.greeting.empty()) say(gate.greeting, keeper);
    say(gate.demand, keeper);
    say(hasEnough ? gate.enough : gate.tooFew, keeper, ThinkingDelay);
    if (hasEnough) then([this] { keeper->stateMachine.setState(PandaNPC::GoingToSleep); });
}

void GateCutscene::meetBellGuy() {
    wait(FramesBeforeGlint);
    then([this] {
        level.particlesManager->pushParticle(GlimpseParticleSprite, {.at = keeper->position() + GlintOffset});
    });
    wait(FramesAfterGlint);
    say(gate.demand, keeper);
    say(hasEnough ? gate.enough : gate.tooFew, keeper, ThinkingDelay);
    if (hasEnough) {
        walkToLever();
        say("npc_bell_guy_5", keeper, ThinkingDelay);
    } else {
        say("npc_bell_guy_3", keeper);
    }
}

void GateCutscene::walkToLever() {
    // turnTo is called again until it reports that he faces right; only then may he walk.
    until([this] { return keeper->turnTo(RIGHT); });
    then([this] { keeper->stateMachine.performAction(NPCAction::Walk); });
    until([this] { return keeper->xPos > LeverPushedAt; });
    // The lever is pushed in passing: he keeps walking until he is beyond his post.
    then([this] { pushLever(level); });
    until([this] { return keeper->xPos > BellGuyNPC::PostPastLever; });
    then([this] {
        // The test above lets him overshoot, so he is set back on the post itself.
        keeper->xPos = BellGuyNPC::PostPastLever;
        keeper->stateMachine.performAction(NPCAction::Stop);
    });
    wait(1);
    until([this] { return keeper->turnTo(LEFT); });
}

void GateCutscene::sendHeroBack() {
    until([this] {
        // The key is held while the cat is right of walkBackX. The same test lets go of it, so it
        // is no longer down when the step ends.
        level.leftPressed = level.hero().xPos > gate.walkBackX;
        return !level.leftPressed;
    });
    // The constructor faded the balloon; it returns because the keeper's demand is still unmet.
    if (keeper) then([this] { keeper->appearQuestBalloon(); });
    wait(1);
}

void GateCutscene::overState() {
    // A cat that was sent back leaves no trace, so the gate's entry stays as it was.
    if (!hasEnough) return;
    Utils.Slot.gameProgression[gate.progressionEntry] = 1;
    SaveManager::SaveGameProgression();
    SaveManager::SaveItemsAndDoors();
}
