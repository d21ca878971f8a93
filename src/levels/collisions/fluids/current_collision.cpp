/*
 * Adds to the hero's velocity in a box of moving air or water, and sends specks along the flow.
 * The base class times and places the specks, and the two kinds add their own push in
 * checkEntitiesCollision. An updraft registers with the hero, which remembers one updraft, so a
 * check has to ask whether this one still holds it. A stream keeps a counter of contact instead.
 */
#include "levels/collisions/fluids/current_collision.hpp"

#include <algorithm>

#include "entities/hero.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game_utils/random.hpp"
#include "levels/level.hpp"
#include "utils.hpp"

namespace {

constexpr int ShortestSpeckWait = 5;
constexpr int SpeckWaitSpread = 10;
constexpr double SlowestSpeck = 1;
constexpr double FastestSpeck = 3;

constexpr double Lift = 0.3;
constexpr double FootLiftGain = 0.1;
/// How far outside an updraft the cat must be to have left it.
constexpr Point LeavingMargin{8, 16};

constexpr double BuildUp = 0.02;
constexpr double FullBuildUp = 10;
constexpr double LevelPush = 0.1;
constexpr double UprightPush = 0.08;
/// In this level the upright streams take hold at once.
constexpr int TorrentLevel = 31;
constexpr double TorrentBuildUp = 0.2;

}  // namespace

CurrentCollision::CurrentCollision(Level& level, const Rect& placed, Point flow, const SpriteDef& speck)
    : Collision(level, placed), flow(flow), speck(speck) {
    if (flow == Flow::Right) aabb.x = -WIDTH;
    if (flow == Flow::Down) aabb.y = -HEIGHT;
}

void CurrentCollision::update() {
    // The counter starts at 0, so the first update releases a speck; a wait of 5 then skips five
    // updates and releases on the sixth.
    if (--framesToNextSpeck >= 0) return;
    framesToNextSpeck = ShortestSpeckWait + randomInt(SpeckWaitSpread);
    releaseSpeck();
}

void CurrentCollision::releaseSpeck() {
    const Rect area = getAABB();
    // Specks start on the edge that the flow comes from and end on the opposite one. Flowing right
    // in a box from x 100 to 164, the centre is 132, the half run 32, the start 100 and the limit
    // 164.
    const Point halfRun{flow.x * area.width / 2, flow.y * area.height / 2};
    const Point across = isUpright() ? Point{area.width, 0} : Point{0, area.height};
    const Point end = area.centre() + halfRun;
    level.particlesManager->pushParticle(speck, {.at = area.centre() - halfRun + across * randomBetween(-0.5, 0.5),
                                                 .velocity = flow * randomBetween(SlowestSpeck, FastestSpeck),
                                                 .picture = 1 + randomInt(2),
                                                 .limit = isUpright() ? end.y : end.x,
                                                 .upright = isUpright()});
}

AirCollision::AirCollision(Level& level, const Rect& area, int ground_t_level)
    : CurrentCollision(level, area, Flow::Up, StreamAirParticleSprite),
      ground_level(area.y + (ground_t_level + 1) * TileSize) {}

void AirCollision::checkEntitiesCollision() {
    Hero& hero = level.hero();
    if (!hero.IS_IN_AIR && touchesHero()) {
        hero.setInsideAir(*this);
        holdsHero = true;
        return;
    }
    // Another updraft may have taken the hero over; then this one must neither lift nor release
    // it.
    holdsHero = hero.airCollision == this;
    if (!holdsHero) return;

    const Rect outer{xPos - LeavingMargin.x, yPos - LeavingMargin.y, WIDTH + 2 * LeavingMargin.x,
                     HEIGHT + 2 * LeavingMargin.y};
    if (!hero.getAABB().intersects(outer)) return releaseHero();

    if (hero.yPos >= ground_level) additional_power += FootLiftGain;
    if (hero.isIn(HeroState::Climbing, HeroState::Drifting)) return;
    hero.yVel -= evaluateCenterDistance(hero) * Lift + additional_power;
}

void AirCollision::deactivate() {
    Collision::deactivate();
    if (holdsHero) releaseHero();
}

double AirCollision::evaluateCenterDistance(const Entity& entity) const {
    // In a box 64 wide, 16 pixels off the middle gives 1 - 16 / 32 = 0.5, and 8 pixels past a side
    // gives -0.25, which makes this part of the lift a pull down.
    return 1 - std::abs(getMidXPos() - entity.centre().x) / (WIDTH / 2);
}

void AirCollision::releaseHero() {
    level.hero().setOutsideAir();
    holdsHero = false;
    additional_power = 0;
}

WaterStreamCollision::WaterStreamCollision(Level& level, const Rect& placed, Point flow)
    : CurrentCollision(level, placed, flow, StreamBubbleParticleSprite) {}

void WaterStreamCollision::checkEntitiesCollision() {
    Hero& hero = level.hero();
    if (hero.cat() == Cat::Water) return;

    const double gain = isUpright() && Utils.CurrentLevel == TorrentLevel ? TorrentBuildUp : BuildUp;
    // Full strength takes 10 / 0.02 = 500 checks in contact, or 50 in the torrent, and one check
    // out of contact starts it over.
    intersection_counter = touchesHero() ? std::min(intersection_counter + gain, FullBuildUp) : 0;
    hero.xVel += flow.x * intersection_counter * LevelPush;
    hero.yVel += flow.y * intersection_counter * UprightPush;
}
