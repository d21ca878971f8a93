/*
 * Asks for a rating and acts on it in two steps. A button or the back key records the answer
 * through give, and the next update slides the panel out and plays the matching sound. With the
 * yes button the link is opened in between, to the store or to a mail, depending on the stars.
 */
#include "interfaces/panels/rate_panel.hpp"

#include <utility>

#include "levels/level.hpp"
#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

namespace {

constexpr int MostStarsForFeedback = 3;

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // An unsigned value keeps the index into Hex within range for bytes above 127, so text
        // beyond ASCII is encoded byte by byte.
        const auto byte = static_cast<unsigned char>(character);
        if (Plain.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The high and low halves of the byte become two digits: a space, 32, gives 2 and 0,
            // hence "%20", and a colon, 58, gives "%3A".
            encoded += {'%', Hex[byte / Hex.size()], Hex[byte % Hex.size()]};
        }
    }
    return encoded;
}

}  // namespace

std::string ratingLink(const Deployment& product, int stars) {
    // Four or five stars lead to the store; three or fewer go on to the mail.
    if (stars > MostStarsForFeedback) return std::string(product.storePageLink);
    if (product.feedbackAddress.empty()) return {};
    const std::string subject = "Feedback: " + std::string(product.title) + " - Google, ver " +
                                std::string(product.version) + ", rate " + std::to_string(stars);
    return "mailto:" + std::string(product.feedbackAddress) + "?subject=" + percentEncoded(subject);
}

RatePanel::RatePanel(Level& level)
    : ColumnPanel("rate_android_3", Columns::None), level(level), rateTextPanel(bodyWidth(), bodyHeight()) {
    addBody(rateTextPanel, BodyEntrance::FadeIn);
    lockWhileMoving(rateTextPanel.buttons);
    rateTextPanel.noButton.onTriggered = [this] { give(Answer::No); };
    rateTextPanel.yesButton.onTriggered = [this] {
        // The answer is recorded before the link opens, so update finds it when the game runs
        // again.
        give(Answer::Rate);
        Utils.platform->device.openLink(ratingLink(deployment(), rateTextPanel.litStars()));
    };
}

void RatePanel::give(Answer given) {
    if (answer == Answer::None) answer = given;
    lockControls();
}

/// The link may take the player elsewhere at once, so the thanks wait until the game runs again.
void RatePanel::update() {
    // The exchange is reached only once there is an answer, so hasReacted stays false until then
    // and the reaction happens a single time.
    if (answer == Answer::None || std::exchange(hasReacted, true)) return;
    popOut();
    if (answer == Answer::Rate) {
        SoundSystem::PlaySound("select");
        level.rateAndroid();
    } else {
        SoundSystem::PlaySound("back");
    }
}
