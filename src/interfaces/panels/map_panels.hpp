#pragma once

#include <memory>

#include "interfaces/panels/panel.hpp"

/// The panels that open over the world map.
enum class MapPanel { Pause, Shop };

std::unique_ptr<Panel> createMapPanel(MapPanel kind);
