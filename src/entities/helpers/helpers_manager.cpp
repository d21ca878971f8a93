/*
 * Builds all the helpers with the level and passes the frame calls on to the active one alone. The
 * saved game holds the number of the active helper, with 0 for none. It is written at each change,
 * so that the next manager can start with the same helper.
 */
#include "entities/helpers/helpers_manager.hpp"

#include "entities/helpers/bird_helper.hpp"
#include "entities/helpers/cloud_helper.hpp"
#include "entities/helpers/ghost_helper.hpp"
#include "entities/helpers/golden_bat_helper.hpp"
#include "entities/helpers/jellyfish_helper.hpp"
#include "entities/helpers/seed_helper.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/level_items.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

int savedIndex() {
    return Utils.Slot.gameVariables[GameSlot::VARIABLE_HELPER];
}

void saveIndex(int index) {
    Utils.Slot.gameVariables[GameSlot::VARIABLE_HELPER] = index;
    SaveManager::SaveGameVariables();
}

}  // namespace

// A helper's place in this list is its saved number less 1, and also the offset of its item, so a
// new order would change what saved games and items mean. The member helpers must stay declared
// before activeHelper, which is looked up in it.
HelpersManager::HelpersManager(Level& level)
    : level(level),
      helpers{
          std::make_unique<SeedHelper>(level),
          std::make_unique<CloudHelper>(level),
          std::make_unique<JellyfishHelper>(level),
          std::make_unique<GoldenBatHelper>(level),
          std::make_unique<GhostHelper>(level),
          std::make_unique<BirdHelper>(level, FireBirdHelper),
          std::make_unique<BirdHelper>(level, IceBirdHelper),
      },
      activeHelper(helperAt(savedIndex())) {
    if (activeHelper) activeHelper->setVisible();
}

// Numbers outside 1 to 7, the saved 0 among them, give null.
Helper* HelpersManager::helperAt(int index) const {
    return index >= 1 && index <= HelperCount ? helpers[index - 1].get() : nullptr;
}

void HelpersManager::update() {
    if (activeHelper) activeHelper->update();
}

void HelpersManager::updateScreenPositions(const ScreenCamera& camera) {
    if (activeHelper) activeHelper->updateScreenPosition(camera);
}

void HelpersManager::changeHelper(int index, bool isRandom) {
    Helper* summoned = helperAt(index);
    // Asking for the helper that is already active costs no item and does not put it back in its
    // egg.
    if (!summoned || summoned == activeHelper) return;

    const Point nest = activeHelper ? activeHelper->position() : summoned->followPoint();
    if (activeHelper) activeHelper->setInvisible();
    activeHelper = summoned;
    summoned->xPos = nest.x;
    summoned->yPos = nest.y;
    summoned->stateMachine.setState(HelperState::Egg);
    summoned->setVisible();
    // Needs the new place, state and visibility, since the faint copy and the seed's leaf are
    // worked out from them.
    summoned->updateScreenPosition(*level.camera);
    level.topParticlesManager->pushParticle(ItemExplosionParticleSprite, {.at = nest});

    if (!isRandom) {
        // Helper 3, for example, is paid for with item ITEM_COCONUT_HELPER + 2.
        --Utils.Slot.playerInventory[LevelItems::ITEM_COCONUT_HELPER + index - 1];
        SaveManager::SaveInventory();
    }
    saveIndex(index);
}

// The saved number stays, so the next manager starts with this helper again.
void HelpersManager::flyAway() {
    if (activeHelper) activeHelper->stateMachine.setState(HelperState::FlyingAway);
}

// Clears the saved number alone. It touches no manager, so a helper that is active now stays so.
void HelpersManager::dismiss() {
    saveIndex(0);
}
