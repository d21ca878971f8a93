/*
 * Builds the props of a level from its decoration records and passes updates, head pounds and
 * camera changes on to them. The records come from the scripts manager, which must therefore exist
 * first. The class of a prop decides how it reacts, while the two queries at the end pick out the
 * ones that can be blown over, by type.
 */
#include "levels/decorations/decorations_manager.hpp"

#include <algorithm>

#include "levels/decorations/animated_decorations.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decoration_kinds.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"

namespace {

std::unique_ptr<Decoration> makeDecoration(Level& level, const DecorationRecord& record) {
    // Asked first, so the table in BlownDecoration alone decides which types can be blown over; a
    // case below for one of those would never be reached.
    if (BlownDecoration::canBeBlown(record.type)) return std::make_unique<BlownDecoration>(level, record);
    switch (record.type) {
        using enum DecorationType;
        case Dew: return std::make_unique<DewDecoration>(level, record);
        case Chimney: return std::make_unique<ChimneyDecoration>(level, record);
        case Minecart: return std::make_unique<MinecartDecoration>(level, record);
        case SeaLight: return std::make_unique<SeaLightDecoration>(level, record);
        case SmallIcycle:
        case Crystal:
        case WallCrystal: return std::make_unique<GlintingDecoration>(level, record);
        default: return std::make_unique<Decoration>(level, record);
    }
}

}  // namespace

DecorationsManager::DecorationsManager(Level& level) {
    for (const DecorationRecord& record : level.scriptsManager->levelDecorations) {
        // A type without a row is skipped, because the Decoration constructor dereferences the row
        // that it looks up.
        if (findDecorationKind(record.type)) decorations.add(makeDecoration(level, record));
    }
}

void DecorationsManager::update() {
    for (Decoration& decoration : decorations) decoration.update();
}

void DecorationsManager::shake() {
    for (Decoration& decoration : decorations) decoration.shake();
}

void DecorationsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Decoration& decoration : decorations) decoration.updateScreenPosition(camera);
}

// The pointers do not own the props, which stay in `decorations`. A type that cannot be blown over
// gives an empty list.
std::vector<BlownDecoration*> DecorationsManager::blowables(DecorationType type) const {
    std::vector<BlownDecoration*> found;
    decorations.forEachOf<BlownDecoration>([&](BlownDecoration& prop) {
        if (prop.type == type) found.push_back(&prop);
    });
    return found;
}

// Counted afresh on each call from the props themselves, so there is no separate total to keep in
// step.
int DecorationsManager::countBlown(DecorationType type) const {
    int count = 0;
    decorations.forEachOf<BlownDecoration>([&](const BlownDecoration& prop) {
        if (prop.type == type && prop.isBlown()) ++count;
    });
    return count;
}
