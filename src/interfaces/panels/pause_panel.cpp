/*
 * Pauses a level or the map, with a body that suits each. Continuing slides the panel out and
 * raises GET_OUT_FLAG when that is over, whereas quitting raises it at once, together with
 * QUIT_FLAG. The music and sound switches act directly on the shared settings and save them.
 */
#include "interfaces/panels/pause_panel.hpp"

#include <utility>

#include "display/button.hpp"
#include "game_utils/save_manager.hpp"
#include "interfaces/panels/inventory_panel.hpp"
#include "interfaces/panels/items_and_timer_panel.hpp"
#include "sound_system.hpp"
#include "utils.hpp"

PausePanel::PausePanel(Type type)
    : ColumnPanel("panel_pause", Columns::Both),
      type(type),
      music{addButton(Place::Top, "music_on_icon"_hud, "musicOnButton", [this] { switchMusic(); }),
            addButton(Place::Top, "music_off_icon"_hud, "musicOffButton", [this] { switchMusic(); })},
      sound{addButton(Place::Middle, "sound_on_icon"_hud, "soundOnButton", [this] { switchSound(); }),
            addButton(Place::Middle, "sound_off_icon"_hud, "soundOffButton", [this] { switchSound(); })} {
    // Both buttons of each pair lie in the same place, so one of them has to be hidden before the
    // panel is shown.
    showSwitches();
    addButton(Place::Bottom, "level_select_icon"_hud, "quitButton", [this] { quitPanel(); });
    addButton(Place::WholeRight, "play_button_icon"_hud, "continueButton", [this] { continuePanel(); });

    if (type == Type::Level) {
        body = std::make_unique<ItemsAndTimerPanel>(bodyWidth(), bodyHeight());
    } else {
        body = std::make_unique<InventoryPanel>(bodyWidth(), bodyHeight());
    }
    addBody(*body);
}

void PausePanel::continuePanel() {
    // The button and the back key both lead here; the flag lets only the first call through, so
    // the panel is saved and slid out once.
    if (std::exchange(CONTINUE_FLAG, true)) return;
    SoundSystem::PlaySound("selectGo");
    // The back key still takes back a quit that the host has not seen yet.
    result.QUIT_FLAG = false;
    // The sensitivity control has only changed the slot in memory.
    if (type == Type::Level) SaveManager::SaveGameVariables();
    popOut();
}

void PausePanel::quitPanel() {
    SoundSystem::PlaySound("selectBack");
    GET_OUT_FLAG = result.QUIT_FLAG = true;
    // Keeps the other buttons from answering after the quit, while the back key still works.
    lockControls();
}

void PausePanel::switchMusic() {
    // The setting is flipped before anything else, since the branch below, the icons and the save
    // all go by its new value.
    Utils.MusicOn = !Utils.MusicOn;
    if (Utils.MusicOn) {
        SoundSystem::PlayLastMusic();
    } else {
        SoundSystem::StopMusic(true);
    }
    confirmSwitch();
}

void PausePanel::switchSound() {
    Utils.SoundOn = !Utils.SoundOn;
    confirmSwitch();
}

void PausePanel::confirmSwitch() {
    showSwitches();
    SoundSystem::PlaySound("selectGo");
    SaveManager::Save();
}

void PausePanel::showSwitches() {
    music.show(Utils.MusicOn);
    sound.show(Utils.SoundOn);
}

void PausePanel::Switch::show(bool isOn) const {
    on.visible = isOn;
    off.visible = !isOn;
}
