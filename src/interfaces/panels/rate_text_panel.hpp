#pragma once

#include <vector>

#include "interfaces/buttons/text_button.hpp"
#include "interfaces/panels/message_body.hpp"

class GameSprite;

/// The body of the rate prompt: the question, five stars that a touch lights, and the two answers.
class RateTextPanel : public MessageBody {
public:
    RateTextPanel(int width, int height);

    int litStars() const { return RATE_VALUE; }

    Container buttons;
    BigTextButton& noButton;
    /// Greyed out while no star is lit.
    BigTextButton& yesButton;

private:
    BigTextButton& addAnswer(std::string_view textKey, double widthShare);
    void onStageTouch(const Touch& touch);
    void lightStarsUpTo(double fingerX);

    std::vector<GameSprite*> stars;
    Rect touchArea;
    int RATE_VALUE = 0;
    Listener<Touch> stageListener;
};
