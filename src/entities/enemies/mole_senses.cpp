/*
 * Decides from positions, facing and level tiles alone whether a mole notices the cat, and keeps
 * no state of its own between calls.
 */
#include "entities/enemies/mole_senses.hpp"

#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/level.hpp"
#include "levels/level_data.hpp"

namespace {

constexpr double SightLength = 80;
constexpr double SightHeight = 32;
/// The mole looks out of the cell that lies this far into its body.
constexpr double EyeInset = 4;

}  // namespace

bool MoleSenses::isHeroAhead(const Entity& mole) {
    const Point toHero = mole.level.hero().centre() - mole.centre();
    // Multiplying by the facing makes ahead positive in front on either side: a cat 50 to the left
    // of a mole facing left gives 50.
    const double ahead = toHero.x * sign(mole.DIRECTION);
    return std::abs(toHero.y) < SightHeight && ahead > 0 && ahead < SightLength;
}

bool MoleSenses::seesHeroAhead(const Entity& mole) {
    if (!isHeroAhead(mole)) return false;
    const int step = sign(mole.DIRECTION);
    const int row = mole.getTileY(EyeInset);
    const int heroColumn = cellOf(mole.level.hero().centre().x);
    // It checks from the mole's own cell up to the one before the cat's. With the mole in column 9
    // and the cat in 5, those are 9, 8, 7 and 6. In a shared column nothing is checked, and the
    // cat is seen.
    for (int column = mole.getTileX(EyeInset); (heroColumn - column) * step > 0; column += step) {
        if (mole.level.levelData->getTileValueAt(column, row) != TileValue::Empty) return false;
    }
    return true;
}

void MoleSenses::glint(const Entity& mole, double eyeDepth) {
    const Point eye{mole.centre().x + sign(mole.DIRECTION) * EyeInset, mole.yPos + eyeDepth};
    mole.level.particlesManager->pushParticle(GlimpseParticleSprite, {.at = eye, .mirrored = mole.DIRECTION == RIGHT});
}
