#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/slot_list.hpp"
#include "interfaces/dialogs/dialog.hpp"

class Entity;
class Level;

/// Owns a level's speech balloons, and passes the player's taps to them during a cutscene.
class DialogsManager {
public:
    explicit DialogsManager(Level& level);

    /// The balloon stays where the speaker is now. Outside a cutscene only its first page is ever seen.
    Dialog& createBalloonOn(std::string_view text, const Entity& speaker, std::function<void()> onComplete = {},
                            int delay = 0);
    /// The same, with a button that opens the rate prompt.
    Dialog& createRateBalloonOn(std::string_view text, const Entity& speaker, std::function<void()> onComplete = {},
                                int delay = 0);
    /// A balloon over a point of the level, which is not kept on the screen.
    Dialog& createTutorialDialog(std::string_view text, double x, double y, const SpriteDef* picture = nullptr);
    /// Builds a balloon for a text while the level is built, so that opening it in play makes nothing new. Once it
    /// has shrunk away it is kept to be opened again. Each call prepares one more.
    void prepare(std::string_view text, const SpriteDef* picture = nullptr);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);

    /// The balloons that there are now, the oldest first.
    const SlotList<Dialog>& balloons() const { return dialogs; }

private:
    /// A balloon built ahead. It lies in `idle` while it is not shown.
    struct Prepared {
        std::string text;
        const SpriteDef* picture;
        const Dialog* dialog;
        std::unique_ptr<Dialog> idle;
    };

    Dialog& add(Point anchor, std::string_view text, Dialog::Options options);
    std::unique_ptr<Dialog> takePrepared(std::string_view text, const Dialog::Options& options);
    /// Keeps a balloon that has gone, if it was built ahead; the others are destroyed.
    void retire(std::unique_ptr<Dialog> dialog);
    Dialog& addOver(const Entity& speaker, std::string_view text, Dialog::Options options);
    void onTouch(const Touch& touch);
    void onRate();

    Level& level;
    std::vector<Prepared> prepared;
    SlotList<Dialog> dialogs;
    Listener<Touch> touchListener;
};
