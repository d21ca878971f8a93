#pragma once

#include <optional>
#include <string_view>

#include "display/button.hpp"
#include "game.hpp"
#include "levels/level.hpp"
#include "states/level_state.hpp"
#include "support/game_test.hpp"
#include "support/test_layout.hpp"

/// Plays a small level in its host, and works the real panels over it by taps.
class PanelTest : public GameTest {
protected:
    static constexpr int PopUpFrames = 15;
    static constexpr int PopOutFrames = 9;

    using GameTest::GameTest;

    /// Starts the level, unless it is running.
    void startLevel() {
        if (game) return;
        game.emplace(std::make_unique<LevelState>([] {
            return Level::create(TestLayout(R"(
                ................
                ................
                ..E...C....G....
                ################)"));
        }));
        stepUntil([&] { return level().isPlaying(); }, *game);
    }

    /// Returns with the panel at the start of its pop-up.
    void request(bool& flag) {
        startLevel();
        flag = true;
        play();
    }

    void open(bool& flag) {
        request(flag);
        play(PopUpFrames);
    }

    void play(int frames = 1) { step(*game, frames); }
    Level& level() { return game->screen<LevelState>()->level(); }
    Panel* panel() { return game->screen<LevelState>()->panel(); }

    /// The open panel's visible button of that name.
    Button* find(std::string_view name) { return findIn(*dynamic_cast<Node*>(panel()), name); }
    Point middleOf(std::string_view name) {
        const Node& face = find(name)->upFace;
        return face.localToGlobal(face.localBounds().centre());
    }

    /// Taps it, and waits until its sound can be played again.
    void click(std::string_view name) {
        ASSERT_NE(panel(), nullptr);
        ASSERT_NE(find(name), nullptr) << name;
        platform.tap(middleOf(name));
        play(3);
    }

    void expectCloses() {
        play(PopOutFrames + 1);
        EXPECT_EQ(panel(), nullptr);
        EXPECT_FALSE(Utils.isPanelOn());
    }

    /// Ends the program and starts it again, with only what has been stored.
    void reboot() {
        game.reset();
        restart();
    }

    static int& owned(int item) { return Utils.Slot.playerInventory[item]; }

    std::optional<Game> game;

    /// The visible button of that name under the node.
    static Button* findIn(Node& node, std::string_view name) {
        auto* button = dynamic_cast<Button*>(&node);
        auto* container = dynamic_cast<Container*>(&node);
        if (!node.visible || !container) return nullptr;
        if (button) return button->name == name ? button : nullptr;
        container->forEachChild([&](Node& child) { button = button ? button : findIn(child, name); });
        return button;
    }
};
