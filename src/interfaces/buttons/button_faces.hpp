#pragma once

#include "interfaces/nine_slice.hpp"

class Button;

/// The height of a raised button's side, which is how far it sinks.
inline constexpr int ButtonLip = 6;

/// Gives a button the face that stands up, and the one that it sinks to.
void addRaisedFaces(Button& button, int width, int height);

inline constexpr NineSlice FlatUpFace{"button2UpPart", "button1DownPart9"_hud};
inline constexpr NineSlice FlatDownFace{"button2DownPart", "button1DownPart9"_hud};
