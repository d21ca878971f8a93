#pragma once

#include <memory>

#include "interfaces/panels/panel.hpp"

class Level;

/// The panels that open over a level.
enum class LevelPanel { Pause, Cat, Helper, Shop, Rate, RandomHelper };

std::unique_ptr<Panel> createLevelPanel(LevelPanel kind, Level& level);
