/*
 * Offers a helper in return for a video. Accepting plays the video if there is one, and its end
 * decides between granted and declined; without a video the helper is granted straight away.
 * IS_RANDOM_HELPER_AD marks that this panel is waiting, and endRequest closes that wait on every
 * way out, giving back the music and input that were taken.
 */
#include "interfaces/panels/random_helper_panel.hpp"

#include <utility>

#include "display/image.hpp"
#include "display/pivot.hpp"
#include "game_utils/analytics_manager.hpp"
#include "interfaces/panels/message_body.hpp"
#include "levels/level.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int TextSpare = 28;
constexpr double PictureY = 0.65;

}  // namespace

RandomHelperPanel::RandomHelperPanel(Level& level) : ColumnPanel("panel_random_helper", Columns::Both), level(level) {
    addButton(Place::WholeLeft, "cancel_button_icon"_hud, "backButton", [this] { backButtonAndroid(); });
    addButton(Place::WholeRight, "play_button_icon"_hud, "continueButton", [this] { accept(); });

    auto& body = emplace<MessageBody>(bodyWidth(), bodyHeight(), "panel_random_helper_message_1", TextSpare);
    centrePivot(
        body.emplace<Image>("randomHelperImage"_hud, Point(body.WIDTH / 2, truncToInt(body.HEIGHT * PictureY))));
    addBody(body);

    RewardedVideo& video = Utils.platform->rewardedVideo;
    if (Utils.IS_ON_WINDOWS || !video.isSupported()) return;
    startedListener.connect(video.started, [this] { onAdStartedHelper(); });
    finishedListener.connect(video.finished, [this](bool wasWatched) { onAdFinishedHelper(wasWatched); });
}

RandomHelperPanel::~RandomHelperPanel() {
    // The panel may be destroyed while the video runs, and the level would otherwise stay silent
    // and blocked.
    endRequest();
}

void RandomHelperPanel::backButtonAndroid() {
    // A second press finds the flag already raised and does nothing, as does one after a video
    // that was not watched to the end.
    if (std::exchange(result.QUIT_FLAG, true)) return;
    SoundSystem::PlaySound("selectBack");
    endRequest();
    popOut();
}

void RandomHelperPanel::accept() {
    SoundSystem::PlaySound("selectGo");
    lockControls();
    RewardedVideo& video = Utils.platform->rewardedVideo;
    if (video.isVideoAvailable()) {
        // Raised before play, so that a start signalled during that call is not ignored by
        // onAdStartedHelper.
        Utils.IS_RANDOM_HELPER_AD = true;
        video.play();
    } else {
        // It is not the player's fault that the video has gone.
        result.GOLDEN_CAT_FLAG = true;
        popOut();
    }
}

void RandomHelperPanel::onAdStartedHelper() {
    // The video's signals are also heard when this panel is not waiting, and are then passed over.
    if (!Utils.IS_RANDOM_HELPER_AD) return;
    SoundSystem::StopMusic();
    level.blockInput();
    isLevelHushed = true;
}

void RandomHelperPanel::onAdFinishedHelper(bool wasWatched) {
    if (!Utils.IS_RANDOM_HELPER_AD) return;
    result.GOLDEN_CAT_FLAG = wasWatched;
    result.QUIT_FLAG = !wasWatched;
    if (wasWatched) {
        AnalyticsManager::TrackEvent("free_helper", "inapp", Utils.CurrentLevel);
        SoundSystem::StopMusic(true);
        // Makes endRequest below start the level's music again, even if no start was signalled.
        isLevelHushed = true;
    }
    endRequest();
    popOut();
}

void RandomHelperPanel::endRequest() {
    // Can be called repeatedly: the exchange lets music and input be restored only once for each
    // time they were taken.
    Utils.IS_RANDOM_HELPER_AD = false;
    if (!std::exchange(isLevelHushed, false)) return;
    SoundSystem::PlayLevelMusic();
    level.allowInput();
}
