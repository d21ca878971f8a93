/*
 * Adds a hiding spell to the crawler's walk. A shake sends the beetle from walking or turning into
 * InShell, where it stays for a counted time; LeavingShell then lasts as long as its clip, and
 * Walking resumes. Frames outside the two shell states are left to CrawlerEnemy.
 */
#include "entities/enemies/wood_beetle_enemy.hpp"

#include "game_utils/random.hpp"
#include "sprites/enemies/crawler_sprites.hpp"

using namespace EnemyState;

namespace {

constexpr State InShell{"IS_HIDING_STATE"};
constexpr State LeavingShell{"IS_UNHIDING_STATE"};
constexpr Action Frighten{"SHAKE_ACTION"};

constexpr StateMachine::Rule ShellRules[] = {
    {Walking, Frighten, InShell},
    {Turning, Frighten, InShell},
    {TurningFront, Frighten, InShell},
    {InShell, EnemyAction::End, LeavingShell},
    {LeavingShell, EnemyAction::End, Walking},
};

constexpr int HideFrames = 240;
constexpr double UnhideSeconds = 1;
constexpr double GlanceSeconds = 0.1;

}  // namespace

WoodBeetleEnemy::WoodBeetleEnemy(Level& level, const EnemyRecord& record)
    : CrawlerEnemy(level, record, WoodBeetleEnemySprite) {
    stateMachine.setRules(ShellRules);
    knockOutFrom({InShell, LeavingShell});
    onEnter(InShell, &WoodBeetleEnemy::hidingAnimation);
    onEnter(LeavingShell, &WoodBeetleEnemy::unhidingAnimation);
}

void WoodBeetleEnemy::shake() {
    // ShellRules has no row for Frighten from the two shell states, so another pound does not
    // prolong the hiding.
    if (isInsideScreen()) stateMachine.performAction(Frighten);
}

void WoodBeetleEnemy::updateState() {
    if (isIn(InShell)) return performAfter(HideFrames);
    if (isIn(LeavingShell)) return performAfterClip();
    CrawlerEnemy::updateState();
}

void WoodBeetleEnemy::hidingAnimation() {
    sprite->play(CrawlerClip::Hide);
    stateFrames = 0;
    stop();
}

void WoodBeetleEnemy::unhidingAnimation() {
    // The durations are set before the clip starts.
    randomizeUnhiding();
    sprite->play(CrawlerClip::Unhide);
}

/// Each beetle glances about in its own time, yet all walk on together and so keep their distances.
void WoodBeetleEnemy::randomizeUnhiding() {
    GameClip& clip = sprite->clip(CrawlerClip::Unhide);
    const int last = clip.numFrames() - 1;
    double secondsLeft = UnhideSeconds;
    for (int picture = 0; picture < last; ++picture) {
        const double seconds = GlanceSeconds * (1 + randomInt(2));
        clip.setFrameDuration(picture, seconds);
        secondsLeft -= seconds;
    }
    // The last picture takes up the remainder, so the clip lasts one second whatever was drawn:
    // glances of 0.1, 0.2 and 0.2 leave 0.5. The glances before it must add up to less than a
    // second.
    clip.setFrameDuration(last, secondsLeft);
}
