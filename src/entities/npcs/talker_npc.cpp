/*
 * Turns a character type from the level layout into a villager with the right look and habits. The
 * factory finds the type's row in a constant table and decides between a plain villager and one
 * who asks for a rating. The constructor then copies the row's habits, which the standing update
 * follows, and gives the big acorn his special case.
 */
#include "entities/npcs/talker_npc.hpp"

#include <algorithm>

#include "entities/npcs/rate_me_npc.hpp"
#include "utils.hpp"

namespace {

constexpr NPCHabits Still{.fidgets = false};

// clang-format off
constexpr TalkerKind Talkers[] = {
    {.type = NPCType::MediumAcorn, .look = {MediumAcornNPCSprite, "npc_acorn_"}},
    {.type = NPCType::SmallAcorn, .look = {SmallAcornNPCSprite, "npc_acorn_"}, .rateId = 3},
    {.type = NPCType::BigAcorn, .look = {BigAcornNPCSprite, "npc_acorn_"}, .habits = {.looksAround = false}},
    {.type = NPCType::GreyIslander, .look = {GreyIslanderNPCSprite, "npc_islander_"}},
    {.type = NPCType::RedIslander, .look = {RedIslanderNPCSprite, "npc_islander_"}},
    {.type = NPCType::BlueIslander, .look = {BlueIslanderNPCSprite, "npc_islander_"}, .habits = {.facesHero = false, .looksAround = false}},
    {.type = NPCType::LightFish, .look = {LightFishNPCSprite, "npc_fish_"}, .rateId = 2},
    {.type = NPCType::DarkFish, .look = {DarkFishNPCSprite, "npc_fish_"}},
    {.type = NPCType::GreyMole, .look = {GreyMoleNPCSprite, "npc_mole_"}},
    {.type = NPCType::BrownMole, .look = {BrownMoleNPCSprite, "npc_mole_"}, .rateId = 2},
    {.type = NPCType::Prospector, .look = {ProspectorNPCSprite, "npc_prospector_"}},
    {.type = NPCType::SmallFarmer, .look = {SmallFarmerNPCSprite, "npc_farmer_"}},
    {.type = NPCType::NormalFarmer, .look = {NormalFarmerNPCSprite, "npc_farmer_"}, .rateId = 3},
    {.type = NPCType::BigFarmer, .look = {BigFarmerNPCSprite, "npc_farmer_"}},
    {.type = NPCType::TamedGoat, .look = {TamedGoatNPCSprite, "npc_small_farmer_"}, .habits = {.fidgets = false, .facesHero = false}},
    {.type = NPCType::RedKnight, .look = {RedKnightNPCSprite, "npc_knight_"}},
    {.type = NPCType::BlueKnight, .look = {BlueKnightNPCSprite, "npc_knight_"}, .rateId = 2},
    {.type = NPCType::GoldKing, .look = {GoldKingNPCSprite, "npc_king_"}},
    {.type = NPCType::GreenTribe, .look = {GreenTribeNPCSprite, "npc_tribe_"}, .habits = Still},
    {.type = NPCType::PurpleTribe, .look = {PurpleTribeNPCSprite, "npc_tribe_"}, .habits = Still, .rateId = 2},
    {.type = NPCType::Scientist, .look = {ScientistNPCSprite, "npc_scientist_"}, .habits = Still},
    {.type = NPCType::RedTribe, .look = {RedTribeNPCSprite, "npc_tribe_"}, .habits = Still},
};
// clang-format on

constexpr int OakKeyLevel = 5;
/// What the elder says when he has nothing to ask.
constexpr int ElderAtEaseLine = 7;

}  // namespace

std::unique_ptr<TalkerNPC> TalkerNPC::create(Level& level, NPCType type, const NPCPlacement& placement) {
    // The result is used without a test for a miss, so a type passed in here needs its own row in
    // the table.
    const TalkerKind& kind = *std::ranges::find(Talkers, type, &TalkerKind::type);
    // A rateId of 0 marks a type that does not ask. A small acorn placed with string id 3 asks
    // while the game is unrated; with id 2, or once it is rated, he is a plain villager.
    if (kind.rateId != 0 && kind.rateId == placement.stringId && !RateMeNPC::isGameRated()) {
        return std::make_unique<RateMeNPC>(level, kind, placement);
    }
    return std::make_unique<TalkerNPC>(level, kind, placement);
}

TalkerNPC::TalkerNPC(Level& level, const TalkerKind& kind, const NPCPlacement& placement)
    : NPC(level, placement, kind.look), type(kind.type), habits(kind.habits) {
    if (type != NPCType::BigAcorn) return;
    // Both tests have to hold for the errand marker, so on another level, or once the progression
    // entry is set, the line chosen by the layout is overwritten below.
    if (Utils.CurrentLevel == OakKeyLevel && Utils.Slot.gameProgression[OakKeyProgression] == 0) {
        showQuestBalloon(QuestPicture::Errand);
    } else {
        stringId = ElderAtEaseLine;
    }
}
