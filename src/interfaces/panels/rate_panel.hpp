#pragma once

#include <string>

#include "interfaces/panels/column_panel.hpp"
#include "interfaces/panels/rate_text_panel.hpp"

class Level;
struct Deployment;

/// Asks the player to rate the game. The level must outlive it.
class RatePanel : public ColumnPanel {
public:
    explicit RatePanel(Level& level);

    void update() override;
    void backButtonAndroid() override { give(Answer::No); }

private:
    enum class Answer { None, No, Rate };

    /// Only the first answer counts.
    void give(Answer given);

    Level& level;
    RateTextPanel rateTextPanel;
    Answer answer = Answer::None;
    bool hasReacted = false;
};

/// The store's page for a good rating, and a mail to the makers for a poor one. Empty if that is not configured.
std::string ratingLink(const Deployment& product, int stars);
