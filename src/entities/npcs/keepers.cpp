/*
 * Runs the shopkeeper and the two keepers of bell gates, on top of the shared talking and turning
 * of NPC. Each gate keeper asks in its constructor whether its gate is open, and starts either
 * with a quest balloon or already settled in its final place or state. The shopkeeper opens a
 * cutscene where the others would speak.
 */
#include "entities/npcs/keepers.hpp"

#include "entities/particles/particles_manager.hpp"
#include "levels/cutscenes/shop_cutscene.hpp"
#include "levels/level.hpp"
#include "levels/worlds/bell_gates.hpp"
#include "sprites/particles/particle_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr std::string_view GateKeeperLines = "npc_bell_guy_";
constexpr double GateBalloonOffset = -12;

constexpr int FirstBellGuyLevel = 17;
constexpr int GatePassedLine = 6;
constexpr double BellGuySpeed = 0.8;

constexpr int PandaWidth = 24;
constexpr int FramesPerSnore = 122;
constexpr Point SnoreOffset{16, 4};

// Gives null both for a level without a gate and for a gate that the other keeper minds.
const BellGate* gateKeptBy(GateKeeper keeper) {
    const BellGate* gate = bellGateOf(Utils.CurrentLevel);
    return gate && gate->keeper == keeper ? gate : nullptr;
}

}  // namespace

ShopIslanderNPC::ShopIslanderNPC(Level& level, const NPCPlacement& placement)
    : NPC(level, {placement.at, placement.direction}, {ShopIslanderNPCSprite}) {}

void ShopIslanderNPC::update() {
    NPC::update();
    // His placement drops the string id, so it stays 0 and checkHeroCollisionDetection() passes
    // him over. Without this call the shop would never open.
    testTalkBoxes();
}

void ShopIslanderNPC::heroInteractionStart() {
    level.startCutscene(std::make_unique<ShopCutscene>(level, *this));
}

BellGuyNPC::BellGuyNPC(Level& level, const NPCPlacement& placement)
    : NPC(level, placement, {BellGuyNPCSprite, GateKeeperLines}) {
    const BellGate* gate = gateKeptBy(GateKeeper::BellGuy);
    // On a level with no gate of his own, the state of this level's gate decides. It must exist,
    // as it is used without a test.
    if (!gate) gate = bellGateOf(FirstBellGuyLevel);
    if (gate->isOpen()) {
        stringId = GatePassedLine;
        xPos = PostPastLever;
    } else {
        showQuestBalloon(gate->picture, GateBalloonOffset);
    }
}

void BellGuyNPC::updateStanding() {
    // In a cutscene a chance look around could undo the way that turnTo() has made him face.
    follow({.looksAround = !level.isInCutscene()});
}

void BellGuyNPC::updateWalking() {
    xVel = BellGuySpeed * sign(DIRECTION);
    // Moves sideways only, with neither gravity nor tile collisions, so his path must be level and
    // free.
    xPos += xVel;
}

PandaNPC::PandaNPC(Level& level, const NPCPlacement& placement)
    : NPC(level, placement, {PandaNPCSprite, GateKeeperLines}) {
    WIDTH = PandaWidth;
    stateMachine.setRule(GoingToSleep, NPCAction::End, Sleeping);
    stateMachine.setFunctionToState(GoingToSleep, [this] { sprite->play(PandaClip::GoingToSleep); });
    stateMachine.setFunctionToState(Sleeping, [this] { sprite->play(PandaClip::Sleep); });

    const BellGate* gate = gateKeptBy(GateKeeper::Panda);
    if (!gate) return;
    if (gate->isOpen()) {
        // Silences him: with 0 the talk boxes are not tested. The functions above must be set
        // before Sleeping is, or its clip would not play.
        stringId = 0;
        stateMachine.setState(Sleeping);
    } else {
        showQuestBalloon(gate->picture, GateBalloonOffset);
    }
}

void PandaNPC::update() {
    NPC::update();
    if (isIn(Sleeping)) {
        snore();
    } else if (isIn(GoingToSleep) && shownClip().isComplete()) {
        stateMachine.performAction(NPCAction::End);
    }
}

void PandaNPC::snore() {
    // Counts only while he sleeps, and lets out a snore on every 122nd frame.
    if (++z_counter < FramesPerSnore) return;
    z_counter = 0;
    level.particlesManager->pushParticle(ZSleepParticleSprite, {.at = position() + SnoreOffset});
}
