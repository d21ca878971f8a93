#pragma once

#include "display/stage.hpp"
#include "states/state.hpp"

/// A developer's aid that no transition leads to: lists the English texts in the system font, scrolled by the arrows.
class StringsDebugState : public Screen {
public:
    void enterState(Game& game) override;
    void updateState(Game& /*game*/) override {}

private:
    Container list;
    Listener<Key> keyListener;
};
