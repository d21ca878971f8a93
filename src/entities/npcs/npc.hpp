#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "entities/entity.hpp"
#include "sprites/npcs/marker_sprites.hpp"
#include "sprites/npcs/npc_sprites.hpp"

class Dialog;
class DialogsManager;
class QuestBalloon;

namespace NPCState {

inline constexpr State Standing{"IS_STANDING_STATE"};
inline constexpr State Turning{"IS_TURNING_STATE"};
inline constexpr State Walking{"IS_WALKING_STATE"};

}  // namespace NPCState

namespace NPCAction {

inline constexpr Action ChangeDir{"CHANGE_DIR_ACTION"};
inline constexpr Action Walk{"WALK_ACTION"};
inline constexpr Action Stop{"STOP_ACTION"};
inline constexpr Action End{"END_ACTION"};

}  // namespace NPCAction

struct NPCPlacement {
    Point at;
    Direction direction = LEFT;
    /// Picks the character's line. With 0 it never talks.
    int stringId = 0;
};

struct NPCLook {
    const SpriteDef& sprite;
    /// The key of its line, but for the string id.
    std::string_view keyPrefix = "";
    ClipNumber turnClip = NPCClip::Turn;
    ClipNumber walkClip = NPCClip::Walk;
};

/// What a character does by itself while it stands.
struct NPCHabits {
    /// Plays its standing clip again every few seconds.
    bool fidgets = true;
    bool facesHero = true;
    /// Turns about now and then, unless it is watching the cat.
    bool looksAround = true;
};

/// A friendly character: it stands, turns and walks, and speaks for as long as the cat stays by it.
class NPC : public Entity {
public:
    NPC(Level& level, const NPCPlacement& placement, const NPCLook& look);
    ~NPC() override;

    void update() override;
    void updateScreenPosition(const ScreenCamera& camera) override;
    /// Starts or ends a talk.
    void checkHeroCollisionDetection();

    /// For cutscenes, in every frame until it gives true: the character stands and faces that way.
    bool turnTo(Direction side);

    /// These do nothing without a quest balloon.
    void fadeQuestBalloon();
    void appearQuestBalloon();

    /// Drops what it was saying, and thanks the player for rating the game.
    void rateThanks();
    /// Has its line's balloon built with the level.
    void prepareBalloon(DialogsManager& balloons) const;

    /// The key of what it says when the cat comes by, or nothing for one that never talks.
    std::string lineKey() const;

protected:
    virtual void updateStanding() = 0;
    virtual void updateWalking() {}
    virtual void heroInteractionStart();
    virtual void heroInteractionEnd();

    void follow(NPCHabits habits);
    /// The talk begins close by and ends further off, so that it cannot flicker.
    void testTalkBoxes();
    /// `yOffset` is from the character's top.
    void showQuestBalloon(QuestPicture picture, double yOffset = -16);

    int stringId;
    /// The last balloon that it opened, for as long as that lasts.
    Handle<Dialog> dialog;

private:
    void standingAnimation();
    bool isHeroClose() const;
    void say(std::string_view key);

    const std::string_view keyPrefix;
    bool IS_INTERACTING = false;
    int framesToLookAround = 0;
    std::unique_ptr<QuestBalloon> questBalloon;
    double questBalloon_yOffset = 0;
};
