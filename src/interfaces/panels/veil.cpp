/*
 * Stretches a white picture over the screen and makes it translucent.
 */
#include "interfaces/panels/veil.hpp"

#include "picture.hpp"
#include "utils.hpp"

Veil::Veil() : Image("whiteQuad"_hud) {
    setSize(Utils.WIDTH, Utils.HEIGHT);
    setAlpha(Alpha);
}
