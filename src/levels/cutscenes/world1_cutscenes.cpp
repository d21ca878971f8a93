/*
 * Scripts three set pieces as lists of timed steps: the bricks before the oak key, the start of
 * the beetle fight and its end. The constructors line up waits, speech, brick work and callbacks,
 * so their order is the order on screen. Bricks to burst are looked up while the constructor runs,
 * whereas the beetle is looked up inside a callback that holds the level by reference. The two
 * overState overrides leave the lasting result: saved progress, or the level's music.
 */
#include "levels/cutscenes/world1_cutscenes.hpp"

#include "entities/enemies/bosses/giant_wood_beetle_enemy.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "entities/npcs/talker_npc.hpp"
#include "game_utils/save_manager.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/collisions/blocks/block_collision.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/level.hpp"

namespace {

/// The elder speaks in the update after these; the first brick bursts this many after the last balloon has closed.
constexpr int FramesBeforeElderSpeaks = 31;
// The first brick's own beat comes on top of this, so 19 + 10 = 29 frames are waited between the
// last line and the first burst.
constexpr int FramesBeforeOakBricks = 19;
constexpr int OakBrickBeat = 10;
constexpr int FramesAfterOakBricks = 21;

constexpr int LeadIn = 29;
/// How long the view takes to glide to its next shot.
constexpr int GlideFrames = 60;
constexpr int FramesBeforeLookingUp = 40;
constexpr int FramesAfterExitBricks = 30;

constexpr Point EntranceBricks[] = {{160, 528}, {176, 528}, {192, 528}, {304, 528}, {320, 528}, {336, 528}};
constexpr double ExitBrickColumns[] = {112, 128, 144, 352, 368, 384};

std::vector<SmallBrickCollision*> bricksOf(const Level& level) {
    return level.collisionsManager->collisions.all<SmallBrickCollision>();
}

// Matches x exactly and ignores the height. Where several bricks share a column, the last in the
// list wins; an empty column gives null.
SmallBrickCollision* lastBrickAt(const Level& level, double x) {
    SmallBrickCollision* found = nullptr;
    for (SmallBrickCollision* brick : bricksOf(level)) {
        if (brick->xPos == x) found = brick;
    }
    return found;
}

}  // namespace

BigOakKeyCutscene::BigOakKeyCutscene(Level& level) : BrickCutscene(level) {
    NPC* elder = level.npcsManager->findTalker(NPCType::BigAcorn);
    if (elder) elder->fadeQuestBalloon();
    wait(FramesBeforeElderSpeaks);
    say("npc_elder_acorn_1", elder);
    say("npc_elder_acorn_2", elder);
    wait(FramesBeforeOakBricks);
    std::vector<SmallBrickCollision*> bricks = bricksOf(level);
    // The wall is three bricks, and the beat goes on for those that the big cat has broken.
    bricks.resize(3);
    // With two bricks left, resize has added a null third entry, and the loop still waits 3 * 10 =
    // 30 frames in all.
    for (SmallBrickCollision* brick : bricks) {
        wait(OakBrickBeat);
        burst(brick);
    }
    wait(FramesAfterOakBricks);
}

void BigOakKeyCutscene::overState() {
    Utils.Slot.gameProgression[OakKeyProgression] = 1;
    SaveManager::SaveGameProgression();
}

GiantBeetleBossStartCutscene::GiantBeetleBossStartCutscene(Level& level) : BrickCutscene(level) {
    silenceMusic();
    wait(LeadIn);
    layBricks(EntranceBricks);
    wait(1);
    then([&level] { cueCamera(level, CameraCue::Center); });
    wait(GlideFrames);
    // The beetle is looked up when this step runs, and the null check covers a list that holds
    // none.
    then([&level] {
        if (auto* beetle = level.enemiesManager->enemies.last<GiantWoodBeetleEnemy>()) beetle->release();
    });
    wait(1);
}

GiantBeetleBossEndCutscene::GiantBeetleBossEndCutscene(Level& level) : BrickCutscene(level) {
    const auto nextShot = [&level] { cueCamera(level, CameraCue::Center); };
    wait(FramesBeforeLookingUp);
    then(nextShot);
    wait(GlideFrames);
    for (const double x : ExitBrickColumns) {
        wait(BrickBeat);
        burst(lastBrickAt(level, x));
    }
    wait(FramesAfterExitBricks);
    then(nextShot);
    wait(GlideFrames);
    then(nextShot);
}

void GiantBeetleBossEndCutscene::overState() {
    restoreLevelMusic();
}
