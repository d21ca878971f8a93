#pragma once

#include "interfaces/panels/column_panel.hpp"

class Level;

/// Offers a free helper for watching a video. The level must outlive it.
class RandomHelperPanel : public ColumnPanel {
public:
    explicit RandomHelperPanel(Level& level);
    ~RandomHelperPanel() override;

    /// Declines, though it takes back no helper that has been granted.
    void backButtonAndroid() override;

private:
    void accept();
    void onAdStartedHelper();
    void onAdFinishedHelper(bool wasWatched);
    /// Stops waiting for the video, and gives the level back its music and its controls if they were taken.
    void endRequest();

    Level& level;
    bool isLevelHushed = false;
    Listener<> startedListener;
    Listener<bool> finishedListener;
};
