#pragma once

#include <SDL.h>

class SdlWindow;
class Stage;

/// Hands a key, mouse or finger event to the stage, and ignores any other.
void deliverInput(const SDL_Event& event, const SdlWindow& window, Stage& stage);

/// F11, or Alt and Enter, as on most desktop programs.
bool togglesFullScreen(const SDL_KeyboardEvent& event);
