/*
 * Gives a button its raised and sunk faces and centres an icon on each, leaving out the lip: on a
 * button 66 high, an icon 40 high starts at 10, and a pressed twin of that size at 16.
 */
#include "interfaces/buttons/game_button.hpp"

#include <string>

#include "display/image.hpp"
#include "interfaces/buttons/button_faces.hpp"

GameButton::GameButton(Picture icon, int width, int height) : WIDTH(width), HEIGHT(height) {
    const auto addIcon = [&](Container& face, const Frame& picture, int top) {
        face.emplace<Image>(picture,
                            Point((width - picture.width) / 2, top + (height - ButtonLip - picture.height) / 2));
    };

    addRaisedFaces(*this, width, height);
    addIcon(upFace, icon, 0);

    const std::string pressedName = std::string(icon.name) + "_pressed";
    addIcon(downFace, Picture{icon.atlas, pressedName}, ButtonLip);
}
