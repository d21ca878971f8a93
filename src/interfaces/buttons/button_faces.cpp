/*
 * Fills a button's two faces; the sunk one starts `ButtonLip` lower and is that much shorter, so
 * both end at the same bottom edge.
 */
#include "interfaces/buttons/button_faces.hpp"

#include "display/button.hpp"

namespace {

constexpr NineSlice Raised{"button1UpPart", "button1UpPart9"_hud};
constexpr NineSlice Sunk{"button1DownPart", "button1DownPart9"_hud};

}  // namespace

void addRaisedFaces(Button& button, int width, int height) {
    Raised.addTo(button.upFace, Rect(0, 0, width, height));
    Sunk.addTo(button.downFace, Rect(0, ButtonLip, width, height - ButtonLip));
}
