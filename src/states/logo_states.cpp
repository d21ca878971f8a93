/*
 * Runs the two opening logos, each as a timeline driven by a count of updates. The base class
 * counts, hands the number to animate and raises GET_OUT_FLAG when the time is up, so the two
 * screens only build their picture in enterState and change it at fixed updates. Both logos start
 * unseen: one is switched on as a running clip, the other gains opacity and moves in small steps.
 */
#include "states/logo_states.hpp"

#include <algorithm>

#include "display/stage.hpp"
#include "game_utils/analytics_manager.hpp"
#include "sound_system.hpp"
#include "sprites/intro/logo_sprites.hpp"
#include "utils.hpp"

namespace {

constexpr int StandingFrames = 180;

constexpr Point PublisherBox{160, 128};
constexpr int PublisherStartsAt = 30;

constexpr Point StudioBox{237, 282};
constexpr Color StudioBackdrop = 0x50506C;
constexpr double StudioAlphaStep = 0.3;
/// How far the logo rises to the upper left of its shadow, in its own pixels.
constexpr int StudioLift = 8;

/// Something that happens a number of times, at even intervals.
struct Beat {
    int first;
    int interval;
    int times;

    // The test for a negative difference matters, as its remainder can be zero too. With first 13
    // and interval 8, update 5 gives -8, whose remainder is 0 and whose quotient -1 is below 4.
    // ShadowDarkens thus falls on 13, 21, 29 and 37, and 45 is refused as a fifth time.
    bool fallsOn(int update) const {
        const int since = update - first;
        return since >= 0 && since % interval == 0 && since / interval < times;
    }
};

constexpr Beat ShadowDarkens{.first = 13, .interval = 8, .times = 4};
constexpr Beat LogoBrightens{.first = 40, .interval = 6, .times = 4};
constexpr Beat LogoRises{.first = 41, .interval = 4, .times = StudioLift};

/// The largest whole scale at which the box fits the screen, or `smallest` where none does.
double scaleToFit(Point box, double smallest) {
    // A box of 160 by 128 on a screen of 800 by 600 fits 5 times across and about 4.7 times down,
    // so the scale is 4.
    const int scale = truncToInt(std::min(Utils.SCREEN_WIDTH / box.x, Utils.SCREEN_HEIGHT / box.y));
    return scale > 0 ? scale : smallest;
}

Point screenCentre() {
    return {std::floor(Utils.SCREEN_WIDTH / 2.0), std::floor(Utils.SCREEN_HEIGHT / 2.0)};
}

}  // namespace

void LogoScreen::updateState(Game& /*game*/) {
    animate(++updates);
    // This holds on update 181 alone, so the flag is not raised again if updates go on after
    // `Game` has lowered it.
    if (updates == StandingFrames + 1) GET_OUT_FLAG = true;
}

KorvelLogoState::KorvelLogoState() : korvelLogoSprite(KorvelLogoSprite) {}

void KorvelLogoState::enterState(Game& /*game*/) {
    Utils.rootStage->clearColor = Black;
    korvelLogoSprite.setPosition(screenCentre());
    korvelLogoSprite.setScale(scaleToFit(PublisherBox, 1));
    korvelLogoSprite.visible = false;
    Utils.rootMovie->addChild(korvelLogoSprite);
}

void KorvelLogoState::animate(int update) {
    if (update != PublisherStartsAt) return;
    SoundSystem::PlaySound("korvel");
    korvelLogoSprite.gfxHandleClip().playFrom(1);
    korvelLogoSprite.visible = true;
}

// logoImage takes its picture from logoShadow, so logoShadow must stay declared before it in the
// class.
LogoState::LogoState()
    : backdrop(Utils.SCREEN_WIDTH, Utils.SCREEN_HEIGHT, StudioBackdrop),
      logoShadow("brightmossLogo"_intro),
      logoImage(logoShadow.picture()) {}

void LogoState::enterState(Game& /*game*/) {
    const double scale = scaleToFit(StudioBox, 0.5);
    container.addChild(backdrop);
    logoShadow.tint = Black;
    for (Image* image : {&logoShadow, &logoImage}) {
        image->setPivot(image->localBounds().centre());
        image->setScale(scale);
        image->setPosition(screenCentre() + Point{-StudioLift, StudioLift} * scale);
        image->setAlpha(0);
        container.addChild(*image);
    }
    Utils.rootMovie->addChild(container);
    AnalyticsManager::TrackScreenView("screen_start_game");
}

void LogoState::animate(int update) {
    if (update == 1) SoundSystem::PlaySound("logo");
    // Three steps reach only 0.9, so it takes the fourth to make the logo and its shadow fully
    // opaque.
    if (ShadowDarkens.fallsOn(update)) logoShadow.setAlpha(logoShadow.alpha() + StudioAlphaStep);
    if (LogoBrightens.fallsOn(update)) logoImage.setAlpha(logoImage.alpha() + StudioAlphaStep);
    if (LogoRises.fallsOn(update)) logoImage.setPosition(logoImage.position() - Point{1, 1} * logoImage.scaleX);
}
