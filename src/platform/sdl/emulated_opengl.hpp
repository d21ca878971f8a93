#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

/// Without a graphics card, OpenGL may be played by the processor, at several times the cost of drawing ourselves.
inline bool isEmulatedOpenGl() {
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    const std::string_view device = reinterpret_cast<const char*>(name);
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}
