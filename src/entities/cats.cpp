/*
 * Describes the playable cats and builds the right hero for each. What numbers can express is in
 * the Traits table; the rest is in small subclasses of Hero, which override one or two steps and
 * mostly call Hero's own version first. The victory effects wait for hasFinished and are timed by
 * a frame count or by the picture shown. Two cats have their classes elsewhere, and makeHero
 * brings them all together.
 */
#include "entities/cats.hpp"

#include <utility>

#include "entities/dark_cat_hero.hpp"
#include "entities/hero.hpp"
#include "entities/small_cat_hero.hpp"
#include "game_utils/achievements_manager.hpp"
#include "levels/level_physics.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

// The rows must follow the order of the Cat enum, because traitsOf uses the enum's value as the
// index. Fields left out keep the defaults of CatTraits, such as a climb of 3 rows.
constexpr CatTraits Traits[CatCount] = {
    {.cat = Cat::Grey, .sprite = HeroSprite, .voice = SoundId("cat_grey"), .climb_max_value = 6},
    {.cat = Cat::Big,
     .sprite = BigCatHeroSprite,
     .voice = SoundId("cat_red"),
     .stun_y_offset = -10,
     .tileBox = {2, 0, 12, 16},
     .contactBoxes = {.ground = {0, -2, 16, 18},
                      .air = {0, -4, 16, 16},
                      .wallOnLeft = {3, -4, 15, 17},
                      .wallOnRight = {-2, -4, 15, 17}}},
    {.cat = Cat::Water, .sprite = WaterCatSprite, .voice = SoundId("cat_blue")},
    {.cat = Cat::Dark, .sprite = DarkCatSprite, .voice = SoundId("cat_black")},
    {.cat = Cat::Small,
     .sprite = SmallCatSprite,
     .voice = SoundId("cat_small"),
     .contactBoxes = {.ground = {2, -1, 12, 17}, .air = {2, -3, 12, 15}}},
    {.cat = Cat::Glide, .sprite = GlideCatSprite, .voice = SoundId("cat_glide")},
};

/// The climber. It jumps for joy four times at the goal.
class GreyCatHero final : public Hero {
public:
    using Hero::Hero;

    void update() override {
        Hero::update();
        if (!hasFinished()) return;
        ++victoryFrames;
        // The first cheer comes from levelCompleteAnimation, so this adds the other three, at
        // frames 27, 54 and 81. Frame 108 is a multiple too, but it is no longer below 4 * 27.
        if (victoryFrames % FramesPerJump == 0 && victoryFrames < Jumps * FramesPerJump) cheer();
    }

private:
    static constexpr int Jumps = 4;
    static constexpr int FramesPerJump = 27;

    void levelCompleteAnimation() override {
        Hero::levelCompleteAnimation();
        cheer();
    }

    static void cheer() { SoundSystem::PlaySound("cat_grey_victory_jump"); }

    int victoryFrames = 0;
};

/// The strong one, which small bricks give way to. It celebrates with a snack.
class BigCatHero final : public Hero {
public:
    using Hero::Hero;

    void update() override {
        Hero::update();
        if (!hasFinished() || shownClip().currentFrame() != BitePicture) return;
        // A picture can stay up for several frames and come round again; the flag is set at the
        // first bite and keeps the sound to one.
        if (!std::exchange(hasBitten, true)) SoundSystem::PlaySound("cat_chomp");
    }

private:
    static constexpr int BitePicture = 3;

    bool hasBitten = false;
};

/// Skips over water like a flat stone, for as long as the player holds on.
class WaterCatHero final : public Hero {
public:
    using Hero::Hero;

    void update() override {
        Hero::update();
        if (!hasFinished()) return;
        const int picture = shownClip().currentFrame();
        const bool leaping = picture == FirstLeapPicture || picture == SecondLeapPicture;
        // Sounds only when a leap begins, not on each frame that its picture is held. Both leaps
        // of the clip are heard, as long as another picture comes between them.
        if (leaping && !wasLeaping) SoundSystem::PlaySound("cat_grey_victory_jump");
        wasLeaping = leaping;
    }

    void setInsideWater() override {
        // The skip needs a cat that is jumping or falling from a run while the player holds the
        // way it faces. Otherwise Hero deals with the water as usual.
        if (!isIn(HeroState::Jumping, HeroState::FallingRunning) || !isHeld(DIRECTION)) return Hero::setInsideWater();
        SoundSystem::PlaySound("water");
        setState(HeroState::Jumping);
        yVel = -SkipSpeed;
    }

private:
    static constexpr double SkipSpeed = 3.2;
    static constexpr int FirstLeapPicture = 2;
    static constexpr int SecondLeapPicture = 6;

    bool wasLeaping = false;
};

/// Floats down from a running jump.
class GlideCatHero final : public Hero {
public:
    using Hero::Hero;

private:
    static constexpr double GlideGravityShare = 0.2;
    static constexpr int LongGlideFrames = 150;

    void applyGravity() override {
        const bool gliding = isIn(HeroState::FallingRunning);
        if (!gliding) time_gliding = 0;
        // Mud cancels the slow fall but leaves time_gliding as it is; only leaving the
        // FallingRunning state sets it back to 0.
        if (!gliding || IS_IN_MUD) return Hero::applyGravity();

        yVel += LevelPhysics::gravity * gravity_friction * GlideGravityShare;
        // The count rises only while the flag is unset, and must reach 150 gliding frames within
        // one fall. The flag lives in Utils, so a new hero doesn't submit again while it is set.
        if (!Utils.GLIDE_ACHIEVEMENT_JUST_ONCE && ++time_gliding == LongGlideFrames) {
            AchievementsManager::SubmitAchievement("GLIDE");
            Utils.GLIDE_ACHIEVEMENT_JUST_ONCE = true;
        }
    }

    int time_gliding = 0;
};

}  // namespace

const CatTraits& traitsOf(Cat cat) {
    return Traits[static_cast<int>(cat)];
}

// The hero is given a reference to its row in the static table, which outlives it. A null result
// comes only from a value that is not one of the enum's cats.
std::unique_ptr<Hero> makeHero(Cat cat, Level& level, double x, double y, Direction direction) {
    const CatTraits& traits = traitsOf(cat);
    switch (cat) {
        case Cat::Grey: return std::make_unique<GreyCatHero>(traits, level, x, y, direction);
        case Cat::Big: return std::make_unique<BigCatHero>(traits, level, x, y, direction);
        case Cat::Water: return std::make_unique<WaterCatHero>(traits, level, x, y, direction);
        case Cat::Dark: return std::make_unique<DarkCatHero>(traits, level, x, y, direction);
        case Cat::Small: return std::make_unique<SmallCatHero>(traits, level, x, y, direction);
        case Cat::Glide: return std::make_unique<GlideCatHero>(traits, level, x, y, direction);
    }
    return nullptr;
}
