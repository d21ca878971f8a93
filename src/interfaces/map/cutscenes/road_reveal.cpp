/*
 * Turns one row of the reveal table into a queue of cutscene steps. The constructor puts up the
 * road, at alpha 0, and the props, then adds waits, fades and actions in the order they are to
 * play. A group's index in the road plus one is the piece number that ties fades, props, flowers
 * and the blast together. The row is held by reference and must outlive the cutscene.
 */
#include "interfaces/map/cutscenes/road_reveal.hpp"

#include "interfaces/map/world_map.hpp"
#include "sound_system.hpp"
#include "sprites/map/map_sprites.hpp"
#include "utils.hpp"

namespace {

using Pace = RevealDef::Pace;

constexpr int FramesPerTick = 4;
constexpr double UsualFade = 0.3;
constexpr double QuickFade = 0.5;
constexpr double DoorBlastPower = 5;

void playAdvance() {
    SoundSystem::PlaySound("map_advance");
}

}  // namespace

RoadReveal::RoadReveal(WorldMap& map, const RevealDef& def) : MapCutscene(map, def.level), def(def) {
    const std::vector<Group> road = layRoad();
    for (const RevealDef::Prop& prop : def.props) props.push_back(&showAt(prop.alphaAtStart, prop.piece));
    centreView();

    wait(def.delay > 0 ? def.delay : Utils.CutsceneDelayTime);
    finishPiece(0, false);
    for (int piece = 1; piece <= std::ssize(road); ++piece) {
        fadeIn(road[piece - 1], piece);
        finishPiece(piece, piece == std::ssize(road));
    }
    land();
    endCutscene();
    andThen([&map, &def] {
        for (const int flower : def.flowers) map.mapDecorations.playFlower(flower, MapFlowerClip::Grown);
    });
}

Node& RoadReveal::showAt(double alpha, const PieceDef& piece) {
    Node& node = show(piece).node();
    node.setAlpha(alpha);
    return node;
}

std::vector<RoadReveal::Group> RoadReveal::layRoad() {
    std::vector<Group> road;
    for (const auto& [first, count, stride, pace] : def.road) {
        for (int i = 0; i < count; ++i) {
            // A WithPrevious piece opens no group but joins the last one, so it gets no piece
            // number of its own. The row's first stretch must have another pace, or back() would
            // be called on an empty vector.
            if (pace != Pace::WithPrevious) road.push_back({{}, pace == Pace::Quick ? QuickFade : UsualFade});
            road.back().nodes.push_back(&showAt(0, first.moved(stride * i)));
        }
    }
    return road;
}

void RoadReveal::centreView() {
    const Point button = map.mapLevels.getLevelButtonCoordinates(level) + Point{1, 1} * (MapLevels::ButtonSize / 2.0);
    map.mapCamera.setXPos((def.focus ? def.focus(map.mapLevels) : button.x) - map.mapCamera.WIDTH / 2.0);
    map.mapCamera.centreOn(button.y);
}

void RoadReveal::fadeIn(const Group& group, int piece) {
    // The group is copied into the step, since the constructor's `road` is gone once the frames
    // run. Alpha changes every 4 frames: at 0.3 a tick it passes 1 on tick 4, frame 16; at 0.5 it
    // gets there on frame 8.
    until([this, group, piece](int frame) {
        const int ticks = frame / FramesPerTick;
        const double alpha = ticks * group.alphaPerTick;
        for (Node* node : group.nodes) node->setAlpha(alpha);
        for (auto node = props.begin(); const RevealDef::Prop& prop : def.props) {
            if (prop.fadesAgainst && prop.from == piece) (*node)->setAlpha(1 - alpha);
            ++node;
        }
        return alpha >= 1;
    });
}

void RoadReveal::finishPiece(int piece, bool isLast) {
    andThen([this, piece] {
        for (auto node = props.begin(); const RevealDef::Prop& prop : def.props) {
            // With `from` 2 and two alphas, piece 2 sets the first and piece 3 the second; for
            // other pieces the stage is out of range and the prop is left as it is.
            const int stage = piece - prop.from;
            if (stage >= 0 && stage < std::ssize(prop.alphas)) (*node)->setAlpha(prop.alphas.begin()[stage]);
            ++node;
        }
        if (piece >= 1 && piece <= std::ssize(def.flowers)) {
            map.mapDecorations.playFlower(def.flowers.begin()[piece - 1], MapFlowerClip::Growing);
        }
    });
    if (piece == def.blastAfter) {
        andThen([this] { blowOpen(); });
        // Without a pause the advance sound is skipped too, so none follows the blast.
        if (def.pauseAfterBlast == 0) return;
        wait(def.pauseAfterBlast);
    }
    if (!isLast) andThen(playAdvance);
}

void RoadReveal::land() {
    wait(1);
    dropButton();
    if (def.opensWithLanding) {
        andThen([this] {
            blowOpen();
            map.mapDecorations.createDecoration(def.opensWithLanding);
        });
    }
    landButton(def.landing);
    if (def.settlesWithLanding) andThen([this] { map.mapDecorations.createDecorationsOf(level); });

    Group latecomers{{}, UsualFade};
    for (const PieceDef& piece : def.fadesInAfterLanding) latecomers.nodes.push_back(&showAt(0, piece));
    // Never is no piece number, so this fade moves no prop that waits for a piece.
    if (!latecomers.nodes.empty()) fadeIn(latecomers, RevealDef::Never);
}

void RoadReveal::blowOpen() {
    SoundSystem::PlaySound("map_explosion");
    map.mapCamera.shake(DoorBlastPower, true);
}
