#pragma once

#include <functional>

/// One frame of 1/60 s: the clocks that are not stopped, then `update`, then the sound.
void stepFrame(const std::function<void()>& update);
