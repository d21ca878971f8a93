/*
 * Gives characters their shared life: standing, turning and walking through a small state machine,
 * and a talk that opens and closes with the hero's distance. update() hands standing and walking
 * to the subclass, whose updateStanding() can call follow() for the common habits, and finishes
 * turns itself. Talks are driven separately by checkHeroCollisionDetection(), which compares boxes
 * and reports only a change.
 */
#include "entities/npcs/npc.hpp"

#include <cmath>
#include <string>

#include "base/numbered_name.hpp"
#include "entities/hero.hpp"
#include "entities/npcs/quest_balloon.hpp"
#include "game_utils/random.hpp"
#include "interfaces/hud.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/level.hpp"
#include "strings_manager.hpp"

namespace {

using namespace NPCState;
using namespace NPCAction;

constexpr Rect TalkBox{-24, 0, 64, 16};
constexpr Rect OuterBox{-48, -16, 112, 32};
/// From centre to centre.
constexpr Point NoticeDistance{64, 16};

// In seconds.
constexpr int ShortestRest = 2;
constexpr int LongestRest = 6;
constexpr int ShortestGaze = 6;
constexpr int LongestGaze = 10;
constexpr int FramesInSecond = 60;

}  // namespace

// The key prefix is kept as a view, so its text must outlive the character, as a string literal
// does.
NPC::NPC(Level& level, const NPCPlacement& placement, const NPCLook& look)
    : Entity(level, placement.at.x, placement.at.y, placement.direction),
      stringId(placement.stringId),
      keyPrefix(look.keyPrefix) {
    WIDTH = HEIGHT = TileSize;
    aabb = TalkBox;
    wear(look.sprite);

    stateMachine.setRules({
        {Standing, ChangeDir, Turning},
        {Turning, End, Standing},
        {Standing, Walk, Walking},
        {Walking, Stop, Standing},
    });
    stateMachine.setFunctionToState(Standing, [this] { standingAnimation(); });
    // The clip number is copied into the function, because the look may be a temporary that is
    // gone when the state is entered.
    stateMachine.setFunctionToState(Turning, [this, clip = look.turnClip] { sprite->play(clip); });
    stateMachine.setFunctionToState(Walking, [this, clip = look.walkClip] { sprite->play(clip); });
    stateMachine.setState(Standing);
}

NPC::~NPC() = default;

void NPC::standingAnimation() {
    sprite->play(NPCClip::Stand);
    xVel = 0;
    // Drawn anew each time it comes to stand. A draw of 3 gives 60 * (6 + 3) = 540 frames until
    // the next look around.
    framesToLookAround = FramesInSecond * (ShortestGaze + randomInt(LongestGaze - ShortestGaze + 1));
}

void NPC::update() {
    if (questBalloon) questBalloon->update();
    if (isIn(Standing)) {
        updateStanding();
    } else if (isIn(Walking)) {
        updateWalking();
    } else if (isIn(Turning) && shownClip().isComplete()) {
        // The direction flips only when the turning clip is through, and before End, so that the
        // standing clip starts facing the new way.
        changeDirection();
        stateMachine.performAction(End);
    }
}

void NPC::follow(NPCHabits habits) {
    if (habits.fidgets) idle(ShortestRest, LongestRest);
    if (habits.facesHero && isHeroClose()) {
        // Positive when the hero is at its back. Facing right at 100 with the cat at 70 gives 30,
        // facing left gives -30. It must exceed WIDTH, so a cat passing close by does not make it
        // spin.
        const double distanceBehind = (centre().x - level.hero().centre().x) * sign(DIRECTION);
        if (distanceBehind > WIDTH) stateMachine.performAction(ChangeDir);
    } else if (habits.looksAround && framesToLookAround-- < 0) {
        stateMachine.performAction(ChangeDir);
    }
}

bool NPC::isHeroClose() const {
    const Point cat = level.hero().centre();
    return std::abs(cat.x - centre().x) < NoticeDistance.x && std::abs(cat.y - centre().y) < NoticeDistance.y;
}

bool NPC::turnTo(Direction side) {
    // This only starts the turn, and update() must run for it to end. Until then the state is
    // Turning, so the answer is false; a walking character gives false too, even if it faces the
    // right way.
    if (DIRECTION != side) stateMachine.performAction(ChangeDir);
    return isIn(Standing);
}

void NPC::updateScreenPosition(const ScreenCamera& camera) {
    Entity::updateScreenPosition(camera);
    if (questBalloon) questBalloon->setPosition(camera.toScreen(centre().x, yPos + questBalloon_yOffset));
}

void NPC::checkHeroCollisionDetection() {
    if (stringId > 0) testTalkBoxes();
}

void NPC::testTalkBoxes() {
    const Rect reach = IS_INTERACTING ? OuterBox.moved(xPos, yPos) : getAABB();
    // Acts only on a change: entering the inner box starts the talk once, and leaving the outer
    // box ends it once.
    if (reach.intersects(level.hero().getAABB()) == IS_INTERACTING) return;
    IS_INTERACTING = !IS_INTERACTING;
    IS_INTERACTING ? heroInteractionStart() : heroInteractionEnd();
}

void NPC::heroInteractionStart() {
    // Named in place: the cat comes by in the middle of play.
    say(NumberedName(keyPrefix, stringId).view());
}

std::string NPC::lineKey() const {
    // Copies the text, since the view points into a name that is gone after this line.
    return stringId > 0 ? std::string(NumberedName(keyPrefix, stringId).view()) : std::string();
}

void NPC::heroInteractionEnd() {
    if (dialog) dialog->endRendering();
}

void NPC::rateThanks() {
    // Must come before say(), which makes the handle point to the new balloon and would leave the
    // old one on screen.
    if (dialog) dialog->dead = true;
    say("rate_thanks_android");
}

void NPC::prepareBalloon(DialogsManager& balloons) const {
    // Builds the same key as heroInteractionStart(), so that what is prepared is what will be
    // said.
    if (stringId > 0) balloons.prepare(StringsManager::GetString(NumberedName(keyPrefix, stringId).view()));
}

void NPC::say(std::string_view key) {
    dialog = &level.hud->dialogsManager.createBalloonOn(StringsManager::GetString(key), *this);
}

void NPC::showQuestBalloon(QuestPicture picture, double yOffset) {
    questBalloon = std::make_unique<QuestBalloon>(picture);
    questBalloon_yOffset = yOffset;
}

void NPC::fadeQuestBalloon() {
    if (questBalloon) questBalloon->fade();
}

void NPC::appearQuestBalloon() {
    if (questBalloon) questBalloon->appear();
}
