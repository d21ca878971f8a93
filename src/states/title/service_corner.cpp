/*
 * Lays out two buttons and a badge from the right edge leftward, and opens a view of the game
 * service when a button is tapped. Both buttons share one handler and differ only in the member
 * function they carry. Signing in is started by a tap, and its outcome comes back through a signal
 * that updates a flag in Utils.
 */
#include "states/title/service_corner.hpp"

#include <utility>

#include "display/button.hpp"
#include "display/image.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

bool hasGameService() {
    // On Windows the service isn't even asked, as the first test already decides.
    return !Utils.IS_ON_WINDOWS && Utils.platform->gameServices.isAvailable();
}

}  // namespace

ServiceCorner::ServiceCorner(std::function<bool()> isLive) : isLive(std::move(isLive)) {
    const Node& scores =
        addButton("scores", "android2Button1"_hud, "android2Button2"_hud, &GameServices::showAchievements, Utils.WIDTH);
    // The left edge of the first button is the right edge of this one. With buttons 30 wide and a
    // width of 400, they start at 370 and 340.
    const Node& leaderboards = addButton("leaderboards", "android1Button1"_hud, "android1Button2"_hud,
                                         &GameServices::showLeaderboards, scores.x);
    Image& badge = emplace<Image>("googleControllerHiRes"_hud);
    badge.setPosition(leaderboards.x - (badge.width() + 2), Utils.HEIGHT - (badge.height() + 4));
    badge.touchable = false;

    if (!hasGameService()) return;
    signInListener.connect(Utils.platform->gameServices.signInChanged,
                           [](SignInEvent event) { Utils.IS_GOOGLE_GAMES_LOGGED = event == SignInEvent::Succeeded; });
}

Node& ServiceCorner::addButton(const char* name, Picture up, Picture down, View view, double right) {
    Button& button = emplace<Button>(up, down);
    button.name = name;
    button.setPosition(right - button.width(), Utils.HEIGHT - (button.height() + 2));
    button.onTriggered = [this, view] { open(view); };
    return button;
}

void ServiceCorner::open(View view) const {
    if (!isLive()) return;
    // The sound comes before the test for a service, so a live button is heard even where there is
    // nothing to open.
    SoundSystem::PlaySound("select");
    if (!hasGameService()) return;
    GameServices& service = Utils.platform->gameServices;
    if (!Utils.IS_GOOGLE_GAMES_LOGGED) service.signIn();
    // If the sign-in hasn't completed by now, no view opens, and it takes another tap once it has.
    if (service.isSignedIn()) (service.*view)();
}
