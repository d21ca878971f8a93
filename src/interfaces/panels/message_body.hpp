#pragma once

#include <string_view>

#include "interfaces/panels/blue_panel.hpp"

/// A panel's body with a few centred lines of small text at its top.
class MessageBody : public BluePanel {
public:
    /// The lines are broken `spare` pixels short of the body's width.
    MessageBody(int width, int height, std::string_view textKey, int spare);
};
