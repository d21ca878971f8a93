/*
 * Runs the three pots game in stages. The show hands over handles to the prizes it has placed, the
 * cat's position then picks one pot, and the other prizes are removed. The game is over once no
 * prize is left, and only then is the camera released from the centre.
 */
#include "levels/worlds/three_pots_game.hpp"

#include <algorithm>
#include <cmath>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/collisions/blocks/pot_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/items/item.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/particles/particle_sprites.hpp"

namespace {

constexpr double ShowStartsAt = 320;
/// A cat this high, and this close to a pot's centre, has chosen it.
constexpr double ChoosingHeight = 112;
constexpr double ChoosingReach = 24;
constexpr Point PopOffset{16, 16};

}  // namespace

void ThreePotsGame::update() {
    if (stage == Stage::Waiting && level.hero().xPos >= ShowStartsAt) startShow();
    // The stage must be tested first: before the show the handles are empty as well and would look
    // like prizes already taken. This check stands ahead of the choice, so a pot chosen in this
    // frame is looked at here in the next one at the earliest.
    if (stage == Stage::Taking && std::ranges::none_of(prizes, [](const Handle<Item>& prize) { return !!prize; })) {
        stage = Stage::Over;
        cueCamera(level, CameraCue::Uncenter);
    }
    if (stage == Stage::Choosing) watchForChoice();
}

void ThreePotsGame::startShow() {
    stage = Stage::Show;
    level.startCutscene(std::make_unique<ThreePotsCutscene>(level, [this](const ThreePotsCutscene::Prizes& placed) {
        prizes = placed;
        stage = Stage::Choosing;
    }));
    cueCamera(level, CameraCue::Center);
}

void ThreePotsGame::watchForChoice() {
    const Hero& hero = level.hero();
    // y grows downwards, so a larger value means that the cat is still below the pots.
    if (hero.yPos > ChoosingHeight) return;
    for (std::size_t pot = 0; pot < prizes.size(); ++pot) {
        // The reach includes its limit, 24 to either side. Should two pots be in reach, the one
        // with the lower index wins, and returning at once keeps a second choice from being made.
        if (std::abs(hero.xPos - ThreePotsCutscene::PotCentres[pot]) <= ChoosingReach) return choose(pot);
    }
}

void ThreePotsGame::choose(std::size_t pot) {
    stage = Stage::Taking;
    unlockView(level);
    for (std::size_t other = 0; other < prizes.size(); ++other) {
        // A handle may be empty by now, so it is tested before use. The chosen prize is left
        // alone, and its handle keeps the game in `Taking`.
        if (other != pot && prizes[other]) prizes[other]->dead = true;
    }
    for (PotCollision* popped : level.collisionsManager->collisions.all<PotCollision>()) {
        SoundSystem::PlaySound("pot_pop");
        popped->dead = true;
        level.topParticlesManager->pushParticle(ItemExplosionParticleSprite, {.at = popped->position() + PopOffset});
    }
}
