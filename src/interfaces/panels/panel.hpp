#pragma once

/// What the player answered. Each kind of panel fills in its own field.
struct PanelResult {
    /// The pause panel: leave, rather than play on.
    bool QUIT_FLAG = false;
    /// The free helper's offer: the helper is granted.
    bool GOLDEN_CAT_FLAG = false;
    int CAT_INDEX = 0;
    /// 0 for no helper.
    int HELPER_INDEX = 0;
};

/// A modal panel, as the screen that hosts it sees it. It is built for one opening, and leaves the display when it is
/// destroyed, which may be at any moment.
class Panel {
public:
    virtual ~Panel() = default;

    /// Comes on top of everything, and slides in.
    virtual void popUp() = 0;
    virtual void update() = 0;
    /// The back key: closes the panel with its most harmless answer, or steps back within it.
    virtual void backButtonAndroid() = 0;

    /// The panel is done, and `result` holds its answer.
    bool GET_OUT_FLAG = false;
    PanelResult result;
};
