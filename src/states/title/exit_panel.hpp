#pragma once

#include "interfaces/panels/column_panel.hpp"

/// Asks whether to end the program. A "yes" is told by `result.QUIT_FLAG`, and the first answer stands.
class ExitPanel : public ColumnPanel {
public:
    ExitPanel();

    void backButtonAndroid() override { answer(false); }

private:
    void addQuestion();
    void addAnswers();
    void answer(bool exitGame);

    Container body;
    bool isAnswered = false;
};
