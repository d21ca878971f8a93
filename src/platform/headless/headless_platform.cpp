/*
 * Binds the recording services into one set of references, then steps the application and renders
 * its stage on request.
 */
#include "platform/headless/headless_platform.hpp"

#include "platform/application.hpp"
#include "platform/sdl/sdl_system_font.hpp"

// Members initialise in declaration order, so `systemFont` must stay declared before `references`,
// which dereferences it.
HeadlessPlatform::HeadlessPlatform(ScreenSize screen, const Assets& assets)
    : audio(assets),
      stage(screen.width, screen.height),
      systemFont(makeSdlSystemFont()),
      references{device, assets, audio, storage, *systemFont, gameServices, analytics, rewardedVideo} {}

void HeadlessPlatform::step(Application& application, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        device.advanceFrame();
        application.update();
    }
}

void HeadlessPlatform::tap(Point position) {
    touchDown(position);
    touchUp(position);
}

const Offscreen& HeadlessPlatform::draw(ScreenSize size) {
    // The picture is reused until another size is asked for, which destroys the one returned
    // earlier.
    if (!offscreen || offscreen->size() != size) offscreen = std::make_unique<Offscreen>(stage, size);
    offscreen->draw();
    return *offscreen;
}

void HeadlessPlatform::saveScreenshot(const std::string& path, int zoom) {
    const int width = DesktopView.width * zoom;
    // Keeps the stage's proportions: 960 wide, a 320 by 480 stage comes out 1440 high.
    draw({width, width * stage.stageHeight / stage.stageWidth}).savePng(path);
}
