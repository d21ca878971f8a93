#pragma once

#include "levels/cutscenes/cutscene.hpp"

/// Holds the level until the test calls `Level::endCutscene`.
class EndlessCutscene : public Cutscene {
public:
    using Cutscene::Cutscene;

private:
    void runStep() override {}
};
