/*
 * Queues a visit to the shop, which talks to the coin shop through Utils.ShopOn alone.
 */
#include "levels/cutscenes/shop_cutscene.hpp"

#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int FramesBeforeGreeting = 21;
constexpr int FarewellDelay = 20;

}  // namespace

ShopCutscene::ShopCutscene(Level& level, const Entity& keeper) : SequenceCutscene(level) {
    wait(FramesBeforeGreeting);
    then([] {
        // It stays quiet until the shop's panel brings its own tune.
        Utils.NoMusicBeingPlayed = true;
        SoundSystem::StopMusic();
    });
    say("shop_1", &keeper);
    then([] { Utils.ShopOn = true; });
    // The sequence stands here until the flag is cleared elsewhere; only then do the level's music
    // and the farewell follow.
    until([] { return !Utils.ShopOn; });
    then([] { SoundSystem::PlayLevelMusic(); });
    say("shop_2", &keeper, FarewellDelay);
}
