#pragma once

#include <optional>
#include <string_view>

#include "interfaces/panels/blue_panel.hpp"
#include "interfaces/texts/game_text_area.hpp"

/// A message box on a veil that covers the screen. Its owner hides it once it is `DONE`.
class DialogPanel : public Container {
public:
    DialogPanel();

    /// The first line is centred and the others hang below it, so keep a message to three.
    void setText(std::string_view text);

    /// The player has tapped since the message was set.
    bool DONE = false;

private:
    BluePanel bluePanel;
    std::optional<GameTextArea> dialogText;
    Listener<Touch> touchListener;
};
