/*
 * Lets the running cat knock props over, once each. BlownKinds ties a type to its particles, their
 * scatter function, its remains and its sound, and a BlownDecoration keeps a reference to its row.
 * On each update a standing prop tests the cat's state, speed and box; a hit marks it blown,
 * counts it if it is a plain snowman, plays the sound, swaps the picture and throws the particles
 * the way the cat is heading.
 */
#include "levels/decorations/blown_decoration.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/hero_states.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "sprites/decorations/decoration_sprites.hpp"
#include "utils.hpp"

/// What a prop throws when it is blown over, and what is left of it.
struct BlownKind {
    /// `wind` is a factor on the sideways speed, with the sign of the cat's.
    using Scatter = void (*)(ParticlesManager& pool, const SpriteDef& particle, Point at, double wind);

    DecorationType type;
    Scatter scatter;
    const SpriteDef* particle;
    /// Where the particles start, from the prop's position.
    Point source;
    /// A sprite that takes its place. Without one it shows its next clip, or else its next picture.
    const SpriteDef* remains = nullptr;
    SoundId sound = SoundId("decoration_blown");
};

namespace {

constexpr Point Middle{8, 8};
constexpr Point Head{7, 6};
constexpr double BlowingSpeed = 1;
constexpr double Wind = 1.25;
constexpr int SnowmenGoal = 50;
constexpr int SnowmenPerReport = 5;

void scatterSnow(ParticlesManager& pool, const SpriteDef& particle, Point at, double wind) {
    const int count = randomChance(20) ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        // Later lumps fly faster but also tend to fall harder. With a wind of 1.25 the first gets
        // a sideways speed of 1.25 to 2.5, and the third, at i = 2, one of 2.5 to 3.75.
        pool.pushParticle(particle, {.at = at,
                                     .velocity = {wind * (1 + 0.5 * i + randomUnit()), -randomBetween(2, 3)},
                                     .friction = 0.98,
                                     .picture = i % 2 + 1,
                                     .gravity = 0.1 * (i + 1 + randomInt(2))});
    }
}

void scatterSand(ParticlesManager& pool, const SpriteDef& particle, Point at, double wind) {
    const int count = randomChance(20) ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        pool.pushParticle(particle, {.at = at,
                                     .velocity = {wind * (i + 1 + randomUnit()), -randomBetween(1, 3)},
                                     .friction = 0.95,
                                     .picture = i == 0 ? 1 : 2});
    }
}

void scatterFluff(ParticlesManager& pool, const SpriteDef& particle, Point at, double wind) {
    const int count = randomChance(5) ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        // The bits start on a circle of radius 4 around the source, so that they do not all leave
        // from one point.
        const double angle = randomAngle();
        pool.pushParticle(particle, {.at = at + Point{std::sin(angle), std::cos(angle)} * 4,
                                     .velocity = {wind * randomBetween(1, 1.5), -1.0 - randomInt(2)},
                                     .picture = i == 0 ? 1 : 2,
                                     .bobSpeed = randomBetween(0.01, 0.03),
                                     .bobHeight = randomBetween(4, 8)});
    }
}

void throwBone(ParticlesManager& pool, const SpriteDef& particle, Point at, double wind) {
    pool.pushParticle(particle,
                      {.at = at, .velocity = {wind * randomBetween(1, 2), -randomBetween(1, 3)}, .mirrored = wind < 0});
}

using enum DecorationType;

constexpr BlownKind BlownKinds[] = {
    {Snowman, scatterSnow, &SnowParticleSprite, Head},
    {SnowmanMinigame, scatterSnow, &SnowParticleSprite, Head},
    {SandCastle, scatterSand, &SandParticleSprite, Head},
    {DandelionFlower, scatterFluff, &PollenParticleSprite, Head, &FlowerBaseDecorationSprite},
    {YellowDandelionFlower, scatterFluff, &YellowPollenParticleSprite, Head, &FlowerBaseDecorationSprite},
    {AshFlower, scatterFluff, &AshParticleSprite, Head, &BurnedFlowerBaseDecorationSprite},
    {Candle, scatterFluff, &CandleSmokeParticleSprite, {7, 14}, &CandleOffDecorationSprite},
    {OutsideBone, throwBone, &BoneParticleSprite, Middle, nullptr, SoundId("bone")},
};

// A type without a row gives the end of the table, not null, so the result must be compared with
// std::end before it is dereferenced.
const BlownKind* findBlownKind(DecorationType type) {
    return std::ranges::find(BlownKinds, type, &BlownKind::type);
}

void countSnowman() {
    const int count = ++Utils.Slot.gameVariables[GameSlot::VARIABLE_SNOWMEN];
    // Reports every fifth snowman up to the goal: the 5th sends 100 * 5 / 50 = 10 percent, the
    // 50th sends 100. The count itself goes on rising after that, without reports.
    if (count <= SnowmenGoal && count % SnowmenPerReport == 0) {
        AchievementsManager::SubmitAchievement("SNOWMEN", 100.0 * count / SnowmenGoal);
    }
}

}  // namespace

bool BlownDecoration::canBeBlown(DecorationType type) {
    return findBlownKind(type) != std::end(BlownKinds);
}

// Only for types that canBeBlown accepts, since the row is dereferenced unchecked. The face is
// read here because the base constructor has already picked the picture from the record, and
// blowing the prop over changes it later.
BlownDecoration::BlownDecoration(Level& level, const DecorationRecord& record)
    : Decoration(level, record), type(record.type), face(clip().frame()), kind(*findBlownKind(type)) {}

void BlownDecoration::update() {
    const Hero& cat = level.hero();
    // Speed must exceed 1, so a cat that has nearly stopped braking leaves the prop standing. It
    // also means that xVel is never 0 in blow, where its sign gives the wind its direction.
    const bool isRushing = cat.isIn(HeroState::Running, HeroState::Braking) && std::abs(cat.xVel) > BlowingSpeed;
    if (!blown && isRushing && cat.getAABB().contains(position + Middle)) blow();
}

void BlownDecoration::blow() {
    blown = true;
    if (type == Snowman) countSnowman();
    SoundSystem::PlaySound(kind.sound);
    showRemains();
    kind.scatter(*level.particlesManager, *kind.particle, position + kind.source, level.hero().xVel < 0 ? -Wind : Wind);
}

void BlownDecoration::showRemains() {
    // Tries the most specific picture first. A replacement sprite goes to the top layer, where the
    // table also puts the props that have one, and gets its place at the next
    // updateScreenPosition. The last branch relies on the blown picture following the standing
    // one, as PicturePair lays them out: 3 becomes 4.
    if (kind.remains) {
        sprite = std::make_unique<GameSprite>(*kind.remains, *Utils.topWorld);
    } else if (sprite->numClips() > 1) {
        sprite->showFrame(SnowmanClip::Blown);
    } else {
        clip().showFrame(clip().frame() + 1);
    }
}
