#pragma once

#include <memory>

#include "platform/system_font.hpp"

/// Sets text with SDL_ttf, in a font that fontconfig finds. It loads nothing until it is first used.
std::unique_ptr<SystemFont> makeSdlSystemFont();
