#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "levels/cutscenes/minigame_cutscene.hpp"
#include "sprites/game_sprite.hpp"

class Image;
class NPC;

/// Four stacks of coins, each of its own height, sink into the mud; an islander then names one height, and the bell
/// lies where that stack stood.
class MudCutscene final : public MinigameCutscene {
public:
    static constexpr std::array<double, 4> StackXs{320, 400, 480, 560};
    static constexpr double ShowMiddle = 440;
    static constexpr int LowestStack = 2;
    static constexpr int HighestStack = 6;
    using Prizes = MinigameCutscene::Prizes<StackXs.size()>;

    MudCutscene(Level& level, std::function<void(const Prizes&)> onPrizesPlaced);
    ~MudCutscene() override;

    void updateScreenPosition(const ScreenCamera& camera) override;

    /// The coins in each stack, from left to right, and the stack that the balloon names.
    const std::array<int, StackXs.size()>& heights() const { return amounts; }
    int chosenStack() const { return chosen_index; }
    double balloonAlpha() const { return balloon.alpha(); }

private:
    struct Stack {
        std::vector<std::unique_ptr<Image>> coins;
        /// The bottom coin's centre.
        double y = 0;
        /// Seconds to reach the bottom, and those spent on the way.
        double delay = 0;
        double tick = 0;

        /// One frame; true once it is down.
        bool sink();
    };

    void drawStacks();
    void fadeBalloon(int steps, double change);
    Prizes placePrizes() const;

    std::array<int, StackXs.size()> amounts{};
    int chosen_index = 0;
    std::array<Stack, StackXs.size()> stacks;
    GameSprite balloon;
    /// The talker under the balloon. Without one the balloon is never shown.
    Handle<const NPC> npc;
};
