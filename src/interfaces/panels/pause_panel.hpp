#pragma once

#include <memory>

#include "interfaces/panels/column_panel.hpp"

/// Stops a level or the map: continue, quit, and the switches for music and sound.
class PausePanel : public ColumnPanel {
public:
    enum class Type { Level, Map };

    explicit PausePanel(Type type = Type::Level);

    void backButtonAndroid() override { continuePanel(); }

private:
    /// Two buttons in one place, of which the one that tells the setting shows.
    struct Switch {
        Button& on;
        Button& off;

        void show(bool isOn) const;
    };

    void continuePanel();
    void quitPanel();
    void switchMusic();
    void switchSound();
    void confirmSwitch();
    void showSwitches();

    const Type type;
    std::unique_ptr<Container> body;
    Switch music;
    Switch sound;
    bool CONTINUE_FLAG = false;
};
