#include "interfaces/buttons/game_button.hpp"

#include <string>

#include "display/image.hpp"
#include "interfaces/nine_slice.hpp"

namespace {

constexpr NineSlice Raised{"button1UpPart", "button1UpPart9"_hud};
constexpr NineSlice Sunk{"button1DownPart", "button1DownPart9"_hud};

/// The height of the button's side, which is how far it sinks.
constexpr int Lip = 6;

}  // namespace

GameButton::GameButton(Picture icon, int width, int height) : WIDTH(width), HEIGHT(height) {
    const auto addIcon = [&](Container& face, const Frame& picture, int top) {
        face.emplace<Image>(picture, Point((width - picture.width) / 2, top + (height - Lip - picture.height) / 2));
    };

    Raised.addTo(upFace, Rect(0, 0, width, height));
    addIcon(upFace, icon, 0);

    const std::string pressedName = std::string(icon.name) + "_pressed";
    Sunk.addTo(downFace, Rect(0, Lip, width, height - Lip));
    addIcon(downFace, Picture{icon.atlas, pressedName}, Lip);
}
