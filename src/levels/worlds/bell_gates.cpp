/*
 * Looks up the gate of a level and makes its script, which starts the keeper's cutscene when the
 * cat walks past the trigger. Whether a gate is open is read from the save slot on each check, so
 * the script falls silent by itself once that entry is set.
 */
#include "levels/worlds/bell_gates.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "levels/cutscenes/gate_cutscene.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

using enum GateKeeper;
using enum QuestPicture;

// clang-format off
constexpr BellGate Gates[] = {
    // level, keeper, bells, picture, entry, trigger, back to, lines
    { 9, Panda,    5, Bells5,  4, 400, 368, "panda_2",        "panda_9",        "panda_3", "panda_1"},
    {17, BellGuy, 20, Bells20, 2, 432, 408, "npc_bell_guy_1", "npc_bell_guy_4", "npc_bell_guy_2"},
    {25, Panda,   30, Bells30, 5, 368, 336, "panda_5",        "panda_11",       "panda_7"},
    {33, BellGuy, 50, Bells50, 3, 432, 408, "npc_bell_guy_7", "npc_bell_guy_4", "npc_bell_guy_2"},
    {41, Panda,   70, Bells70, 6, 400, 368, "panda_6",        "panda_10",       "panda_8"},
};
// clang-format on

class GateScript : public LevelScript {
public:
    // Use it only on a level with an entry in `Gates`, as the lookup's result is dereferenced.
    explicit GateScript(Level& level) : LevelScript(level), gate(*bellGateOf(Utils.CurrentLevel)) {}

    void update() override {
        if (meeting || gate.isOpen() || level.hero().xPos <= gate.triggerX) return;
        auto cutscene = std::make_unique<GateCutscene>(level, gate);
        // The handle is taken before the move, which leaves `cutscene` empty.
        meeting = cutscene.get();
        level.startCutscene(std::move(cutscene));
    }

private:
    const BellGate& gate;
    Handle<Cutscene> meeting;
};

}  // namespace

bool BellGate::isOpen() const {
    return Utils.Slot.gameProgression[progressionEntry] != 0;
}

const BellGate* bellGateOf(int level) {
    const BellGate* gate = std::ranges::find(Gates, level, &BellGate::level);
    return gate == std::end(Gates) ? nullptr : gate;
}

Maker<LevelScript> bellGate() {
    return make<GateScript>();
}
