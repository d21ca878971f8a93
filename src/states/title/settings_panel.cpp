/*
 * Shows one of two bodies in the same place, the credits or the question about erasing progress,
 * with three buttons beside them. The reset button swaps in the question; update watches for its
 * answer and then swaps the credits back. The back button closes the whole panel, whichever body
 * is showing.
 */
#include "states/title/settings_panel.hpp"

#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "utils.hpp"

SettingsPanel::SettingsPanel()
    : ColumnPanel("panel_settings", Columns::Left),
      credits(bodyWidth(), bodyHeight()),
      confirmation(bodyWidth(), bodyHeight()) {
    addButton(Place::Top, "more_games_google_button_icon"_hud, "more_games", [] {
        SoundSystem::PlaySound("select");
        Utils.platform->device.openLink(deployment().moreGamesLink);
    });
    addButton(Place::Middle, "reset_button_icon"_hud, "reset", [this] {
        SoundSystem::PlaySound("select");
        // While the question is already up, the button only makes its sound.
        if (credits.visible) showReset();
    });
    addButton(Place::Bottom, "back_button_icon"_hud, "back", [this] { backButtonAndroid(); });
    addBody(credits);
    addBody(confirmation);
    // Once the panel is closing, no stray tap may erase the player's progress.
    lockWhileMoving(confirmation);
    showCredits();
}

void SettingsPanel::update() {
    // From the moment of closing, the bodies stand still and an answer no longer swaps them under
    // the moving panel.
    if (isClosing) return;
    if (credits.visible)
        credits.update();
    else if (confirmation.IS_DONE)
        showCredits();
}

void SettingsPanel::backButtonAndroid() {
    SoundSystem::PlaySound("select");
    isClosing = true;
    popOut();
}

void SettingsPanel::showCredits() {
    title.updateText(StringsManager::GetString("panel_settings"));
    credits.visible = true;
    credits.reset();
    confirmation.visible = false;
}

void SettingsPanel::showReset() {
    title.updateText(StringsManager::GetString("panel_reset"));
    credits.visible = false;
    confirmation.visible = true;
    // Left up from an earlier answer, this would make the next update put the credits back before
    // the question could be read.
    confirmation.IS_DONE = false;
}
