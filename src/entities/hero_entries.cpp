// What each state sets up as the cat enters it. An entry keeps every value that it does not name, and play depends on
// that: a cat that brakes off a ledge falls with the push of a run.

#include "entities/game_over_fall.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "entities/hero.hpp"
#include "entities/hero_tuning.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/achievements_manager.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/sound_hud.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

using namespace HeroState;
using namespace HeroTuning;

namespace {

constexpr double DriftLegSpeed = 0.3333;
constexpr int DeathShake = 10;
constexpr int Endless = -1;
constexpr int Lives = 9;

// The third death reports 33.3 percent and the ninth 100; later deaths are still counted and saved
// but submit nothing.
void recordDeath() {
    const int deaths = ++Utils.Slot.gameVariables[GameSlot::VARIABLE_DEATHS];
    SaveManager::SaveGameVariables();
    if (deaths <= Lives) AchievementsManager::SubmitAchievement("DEAD_9_TIMES", deaths * 100.0 / Lives);
    Utils.GAME_OVER_AT_LEVEL = Utils.CurrentLevel;
    ++Utils.GAME_OVER_COUNTER;
}

}  // namespace

void Hero::show(HeroClip clip, Pose newPose) {
    sprite->play(clip);
    pose = newPose;
}

void Hero::adopt(const Gait& gait) {
    speed = gait.speed;
    MAX_X_VEL = gait.maxSpeed;
    x_friction = gait.friction;
    gravity_friction = gait.gravity;
}

void Hero::takeToTheAir() {
    x_friction = JumpFriction;
    gravity_friction = AirGravity;
}

void Hero::standingAnimation() {
    show(HeroClip::Stand, Pose::Ground);
    adopt(StandGait);
    LOCK_SPEED.reset();
}

void Hero::walkingAnimation() {
    show(HeroClip::Walk, Pose::Ground);
    adopt(WalkGait);
    same_key_counter = 0;
    walking_counter = 0;
    frame_counter = 0;
}

// A run resumed after a brake or a fall returns early and keeps its grip and its leg picture.
// Coming from FallingRunning it makes no sound, but grip and legs start afresh.
void Hero::runningAnimation() {
    show(HeroClip::Run, Pose::Ground);
    adopt(RunGait);
    if (cameFrom(Braking, Falling)) return;
    if (!cameFrom(FallingRunning) && !level.isInCutscene()) SoundSystem::PlaySound("cat_run");
    grip = {};
    frame_counter = 0;
}

void Hero::brakingAnimation() {
    show(HeroClip::Brake, Pose::Ground);
}

void Hero::turningAnimation() {
    show(HeroClip::Turn, Pose::Ground);
    gravity_friction = StandGait.gravity;
}

void Hero::jumpingAnimation() {
    SoundSystem::PlaySound("cat_jump");
    show(HeroClip::Jump, Pose::Air);
    takeToTheAir();
    // Every jump starts on a grid line, so that it always carries equally far.
    xPos = getTileX(Size / 2) * TileSize;
    // drivingSide() answers with the lock before it looks at the buttons, so the jump is pushed
    // forward even after the player lets go.
    LOCK_SPEED = DIRECTION;
    yVel = -JumpSpeed;
}

void Hero::fallingRunningAnimation() {
    show(HeroClip::FallRun, Pose::Air);
    takeToTheAir();
}

// How the cat falls depends on where it came from. Off a wall jump it gets a friction of its own,
// out of a hop it loses half its sideways speed, and after FallingRunning the friction of the jump
// stays in force.
void Hero::fallingAnimation() {
    show(HeroClip::Fall, Pose::Air);
    gravity_friction = AirGravity;
    if (cameFrom(WallJumping)) {
        x_friction = FallFromWallFriction;
    } else if (cameFrom(Hopping)) {
        xVel /= 2;
    } else if (!cameFrom(FallingRunning)) {
        x_friction = FallFriction;
        // Without this the cat would steer through the fall with the stronger or older push that
        // the run or slide left in speed.
        if (cameFrom(Running, Sliding)) speed = WalkGait.speed;
    }
}

void Hero::climbingAnimation() {
    sprite->play(HeroClip::Climb);
    // Climbing again from a slide is measured from where the climb began, so it gains no height.
    const int row = getTileY(0);
    // Rows grow downward. With a climb begun at row 20, a slide that ends at row 17 leaves 20 in
    // place, while one that ends at row 22 makes 22 the new start.
    if (cameFrom(Walking, WallJumping, Falling, FallingRunning, Jumping) || row > climb_y_t) climb_y_t = row;
    gravity_friction = 0;
    stop();
    if (cameFrom(Walking, WallJumping) && isTimeToHop(true)) stateMachine.performAction(HeroAction::Hop);
    pose = Pose::Wall;
}

void Hero::driftingAnimation() {
    // The picture has to be read before hold() changes the clip. It also seeds frame_counter, so
    // the legs go on from the pose in which the climb stopped.
    const int picture = shownClip().currentFrame();
    sprite->hold(HeroClip::Climb, picture + 1);
    pose = Pose::Wall;
    gravity_friction = 0;
    frame_counter = picture;
    frame_speed = DriftLegSpeed;
}

void Hero::slidingAnimation() {
    show(HeroClip::Slide, Pose::Wall);
    gravity_friction = SlideGravity;
}

void Hero::hoppingAnimation() {
    SoundSystem::PlaySound("cat_grey_victory_jump");
    show(HeroClip::Hop, Pose::Air);
    adopt(HopGait);
    LOCK_SPEED = DIRECTION;
    yVel = -HopSpeed;
}

void Hero::wallJumpingAnimation() {
    if (!cameFrom(JumpingWater)) SoundSystem::PlaySound("cat_jump");
    show(HeroClip::Hop, Pose::Air);
    adopt(WallJumpGait);
    grip.ground_friction = 1;
    // Turning comes first because the lock and the kick both read DIRECTION. A cat that clings to
    // a wall on its left is turned right, locked to the right and kicked to the right.
    changeDirection();
    LOCK_SPEED = DIRECTION;
    xVel = sign(DIRECTION) * WallKickSpeed;
    yVel = -WallJumpSpeed;
    // A leap out of water enters here before Entity::setOutsideWater() runs, so IS_IN_WATER still
    // holds and no wall particle is made.
    if (!IS_IN_WATER) level.particlesManager->createWallJumpParticle(centre(), DIRECTION);
}

void Hero::headPoundAnimation() {
    SoundSystem::PlaySound("cat_headbutt");
    show(HeroClip::Hurt, Pose::Air);
    takeToTheAir();
    xVel = -sign(DIRECTION) * RecoilSpeed;
    yVel = -BounceSpeed;
    level.headPound();
}

void Hero::stunAnimation() {
    show(HeroClip::Hurt, Pose::Air);
    if (!IS_IN_WATER) takeToTheAir();
    // Under water, a hit from above leaves the vertical speed alone. With the middle of the cat at
    // 100, a hit at 108 throws it up and a hit at 92 does not.
    if (!IS_IN_WATER || lastHitPoint.y >= centre().y) yVel = -BounceSpeed;
    // The cat is thrown away from the hit; a hit exactly at its middle throws it to the right.
    xVel = lastHitPoint.x > centre().x ? -RecoilSpeed : RecoilSpeed;
    // From here on stunHandler reports the stun, which is what makes the next hit in hurt() fatal.
    stunHandler.stun();
}

// The friction and gravity of water are not set here: setInsideWater() writes them after it has
// forced this state.
void Hero::floatingAnimation() {
    show(HeroClip::Fall, Pose::Air);
}

void Hero::jumpingWaterAnimation() {
    show(HeroClip::Swim, Pose::Air);
}

void Hero::standingWaterAnimation() {
    show(HeroClip::Stand, Pose::Ground);
    x_friction = WaterFriction;
    gravity_friction = WaterGravity;
    stop();
}

void Hero::levelStartAnimation() {
    show(HeroClip::LevelStart, Pose::Ground);
    level.blockInput();
    SoundSystem::PlaySound(traits.voice);
}

void Hero::levelCompleteAnimation() {
    show(HeroClip::LevelComplete, Pose::Ground);
    level.blockInput();
    level.soundHud->disablePause();
    level.helpersManager->flyAway();
    SoundSystem::StopMusic();
    SoundSystem::PlayMusic("victory");
    xVel = 0;
    // recordDeath() raises this counter, so it holds the deaths since the last level won.
    Utils.GAME_OVER_COUNTER = 0;
}

void Hero::gameOverAnimation() {
    // No clip is shown: the cat freezes in the pose in which it was hit.
    pose = Pose::Ground;
    recordDeath();
    SoundSystem::StopMusic(true);
    level.soundHud->disablePause();
    level.blockInput();
    adopt(StandGait);
    stop();
    LOCK_SPEED.reset();
    level.camera->shake(DeathShake);
    // The level stays frozen from here, so updateFreeze() is what moves gameOverFall on, not
    // update().
    level.freezeAction(Endless);
    stunHandler.showStars();
    gameOverFall = std::make_unique<GameOverFall>(*this);
}
