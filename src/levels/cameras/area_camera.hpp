#pragma once

#include <optional>
#include <utility>

#include "levels/cameras/area_machine.hpp"
#include "levels/cameras/behaviours/framing_behaviours.hpp"
#include "levels/cameras/camera_cue.hpp"
#include "levels/cameras/game_camera.hpp"
#include "levels/level_data.hpp"

/// The base of the scripted cameras. Each is a constructor that describes its level's areas and enters the first:
///
///     area(1).onEnter([&] { tweenY(272 - HEIGHT); }).to(2, [&] { return heroY() >= 248; });
///     area(2).onEnter([&] { tunnelY(); }).to(1, [&] { return heroY() <= 224; });
///     openOn(1);
class AreaCamera : public GameCamera {
public:
    explicit AreaCamera(Level& level);

    void cue(Action cue);

    /// Most cameras need only `area`. One that frames the two axes apart has `xArea` too, which runs first.
    AreaMachine xArea;
    AreaMachine area;

protected:
    static constexpr double UsualPanTime = 0.75;

    /// Enters the first area with its vertical pan cut short, so that the level opens already framed.
    void openOn(int firstArea, double topMargin = 0);
    /// Enters the first area with the view at the level's top, so that its vertical pan is seen coming down; the view
    /// stands on the cat until the first frame.
    void openFromTop(int firstArea);
    /// Work for every frame in any area, after the area's own.
    void everyFrame(CameraArea::Work work) { frameWork = std::move(work); }

    // How x moves from now on. A target is the view's left edge.
    void followX();
    void centreX();
    /// Tightens on the cat from standstill; a second time it goes on as tight as it was.
    void centreXProgressively();
    void fixX(double target);
    void tweenX(double target, double seconds = UsualPanTime);
    /// Holds the view on a stretch `width` across, centred on `middle`: at once without `seconds`, else over them. A
    /// frame made for the usual view cannot hold all of its stretch on a narrower one, which follows the cat there.
    void holdX(double middle, double width, std::optional<double> seconds = UsualPanTime);
    bool hasTweenXEnded() const { return xTween.POSITION_REACHED_FLAG; }

    // How y moves from now on. A target is the view's top edge.
    void centreY(double shift = 0);
    void tunnelY();
    void fixY(double target);
    void tweenY(double target, double seconds = UsualPanTime);
    bool hasTweenYEnded() const { return yTween.POSITION_REACHED_FLAG; }
    /// Lands the running vertical pan on its target in the next frame.
    void finishTweenY();

    // These take y's place, so y stands still. They overrule x's own behaviour until y is given a new one.
    void fixXInsteadOfY(double target);
    void tweenXInsteadOfY(double target, double seconds = UsualPanTime);

    /// Puts the view on the cat at once.
    void jumpToHero();

    // For the tests and the margins.
    const Hero& hero() const;
    double heroX() const;
    double heroY() const;
    bool isHeroStanding() const;
    bool isHeroInWater() const;
    /// Within two tiles of the view's top edge.
    bool isHeroNearTop() const { return heroY() <= yPos() + 2 * TileSize; }
    static bool isDoorUnlocked(int door);

    /// The margins that the layout gives.
    const LevelData& layout;

private:
    void updateAreas() override;
    /// The levels' vertical frames and follows are made for the usual view. A shorter view shows only part of a
    /// frame, and a follow that lags behind a fall or a leap loses the cat sooner; there the view leaves the place its
    /// behaviour gives by as much as it is shorter, to keep the cat in.
    void keepHeroInShortFrame();

    CameraArea::Work frameWork;

    VelShiftHorScrollBehaviour xFollow;
    CenteredHorScrollBehaviour xCentred;
    CenteredProgressiveHorScrollBehaviour xProgressive;
    StaticHorBehaviour xFixed{0};
    HorTweenShiftBehaviour xTween;

    std::optional<CenteredVerScrollBehaviour> yCentred;
    TunnelVelShiftVerScrollBehaviour yTunnel;
    StaticVerBehaviour yFixed{0};
    VerTweenShiftBehaviour yTween;
    StaticHorBehaviour xFixedInsteadOfY{0};
    HorTweenShiftBehaviour xTweenInsteadOfY;
};
