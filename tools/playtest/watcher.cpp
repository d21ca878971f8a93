/*
 * Follows a play session frame by frame, filling a Visit from the level, the hero and the pictures
 * on the screen. observe() drives it: a new Visit begins when the level's layers are new, then the
 * frame is recorded, then judged, and judging throws when the cat breaks a rule. The mini-games
 * are read from the drawn nodes, with flags carried between frames so that one appearance counts
 * once. Changes of state pile up until takeChanges() empties them.
 */
#include "playtest/watcher.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetc/common/words.hpp"
#include "display/container.hpp"
#include "display/image.hpp"
#include "entities/hero.hpp"
#include "levels/cameras/screen_camera.hpp"
#include "levels/cutscenes/mud_cutscene.hpp"
#include "levels/cutscenes/snowmen_cutscene.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/level.hpp"
#include "playtest/lookout.hpp"
#include "playtest/session.hpp"
#include "picture.hpp"
#include "playtest/things.hpp"
#include "sprites/decorations/decoration_sprites.hpp"
#include "sprites/game_sprite.hpp"
#include "sprites/npcs/marker_sprites.hpp"
#include "utils.hpp"

namespace playtest {

using assetc::describe;

void Watcher::observe() {
    const Level* level = session.level();
    if (!level) return;
    // The handle is empty at the first level and again once the layers it held are gone. While
    // Utils.gameMovie is null it stays empty, and every frame starts the record afresh.
    if (!visitedLayers) {
        visitedLayers = Utils.gameMovie;
        visit = {};
    }
    // Recording goes first because judge() may throw: the frame that fails is then already in the
    // visit and its path.
    record(*level);
    judge(*level);
}

void Watcher::record(const Level& level) {
    const Hero& hero = level.hero();
    visit.won = level.LEVEL_WON_FLAG;
    visit.tookSecretExit = level.LEVEL_WON_FLAG && level.IS_SECRET_EXIT;
    visit.left = level.EXIT_FLAG;
    visit.died = hero.isDead();
    visit.items = Utils.PlayerItems;
    visit.coins = Utils.PlayerCoins;
    visit.path.push_back(hero.centre());
    readArrows();
    readMudGame(level);
    readPot(level);

    // What follows runs only on a change of state, so a stun of thirty frames adds one hit.
    // Passing from Stun straight to StunWater adds another.
    if (hero.stateMachine.currentState() == state) return;
    state = hero.stateMachine.currentState();
    visit.hits += hero.isIn(HeroState::Stun, HeroState::StunWater);
    changes.push_back(nameOf(state) + '@' + std::to_string(roundToInt(hero.xPos)) + ',' +
                      std::to_string(roundToInt(hero.yPos)));
}

/// Reads the balloon as the player does: by its picture, once it is plainly in sight.
void Watcher::readArrows() {
    constexpr double Plain = 0.9;
    const Frame& up = "balloonUp"_hud;
    const Frame& down = "balloonDown"_hud;
    bool inSight = false;
    if (!Utils.world) return;
    Utils.world->forEachChild([&](const Node& node) {
        const auto* image = dynamic_cast<const Image*>(&node);
        if (!image || !image->visible || image->alpha() < Plain) return;
        const Frame* shown = &image->picture();
        if (shown != &up && shown != &down) return;
        inSight = true;
        // The flag still holds the previous frame's answer, as it is replaced only after the walk.
        // Ten frames of an up balloon add one 'u'; another arrow counts only after a frame with
        // none in sight.
        if (!arrowInSight) visit.arrows += shown == &up ? 'u' : 'd';
    });
    arrowInSight = inSight;
}

/// Reads the mud game by its pictures: coins that share a column in the view belong to one sinking stack.
void Watcher::readMudGame(const Level& level) {
    constexpr double Plain = 0.9;
    constexpr double Reach = 8;
    if (!Utils.world) return;
    const Frame& coin = "coinSpriteStandAnim_a"_sprites;
    const Rect view = level.camera->getCameraRect();
    // visit.stacks is indexed in step with this array, so StackXs may have at most four entries.
    std::array<int, MudCutscene::StackXs.size()> inSight{};
    Utils.world->forEachChild([&](const Node& node) {
        if (!node.visible) return;
        if (const auto* balloon = dynamic_cast<const GameSprite*>(&node)) {
            if (balloon->is(CoinGameBalloonSprite) && balloon->alpha() >= Plain) {
                visit.balloon = MudCutscene::LowestStack + balloon->gfxHandleClip().currentFrame();
            }
            return;
        }
        const auto* image = dynamic_cast<const Image*>(&node);
        if (!image || &image->picture() != &coin || image->y < 0 || image->y > view.height) return;
        for (std::size_t stack = 0; stack < inSight.size(); ++stack) {
            // Images are placed relative to the view. With the view at x 300, a coin drawn at 52
            // lies at 352 in the level and counts for a stack standing anywhere from 344 to 360.
            if (std::abs(image->x + view.x - MudCutscene::StackXs[stack]) <= Reach) ++inSight[stack];
        }
    });
    for (std::size_t stack = 0; stack < inSight.size(); ++stack) {
        // The largest count of the visit stays, so coins that sink or leave the view later do not
        // lower it.
        visit.stacks[stack] = std::max(visit.stacks[stack], inSight[stack]);
    }
}

/// Reads the snowmen game by its pictures: a face that has risen its whole height over the pot, which is none of the
/// snowmen standing in the field.
void Watcher::readPot(const Level& level) {
    if (!Utils.backWorld) return;
    const auto snowmen = level.decorationsManager->blowables(DecorationType::SnowmanMinigame);
    if (snowmen.empty()) return;
    const Rect view = level.camera->getCameraRect();
    // Smaller y is higher. With a rest at 200 and a rise of 50 the limit is 151, so a face one
    // unit short of its full height still counts.
    const double risenY = SnowmenCutscene::FaceRest.y - SnowmenCutscene::FaceRise + 1;
    bool up = false;
    Utils.backWorld->forEachChild([&](const Node& node) {
        const auto* face = dynamic_cast<const GameSprite*>(&node);
        if (!face || !face->visible || !face->is(SnowmanMinigameDecorationSprite)) return;
        // Snowmen in the field use the same sprite type as the face, so they are told apart by the
        // object's address.
        if (std::ranges::any_of(snowmen, [&](const BlownDecoration* snowman) { return &snowman->look() == face; })) {
            return;
        }
        if (face->y + view.y > risenY) return;
        up = true;
        if (!faceUp) visit.faces.push_back(&face->gfxHandleClip().picture());
    });
    faceUp = up;
}

void Watcher::judge(const Level& level) const {
    const Hero& hero = level.hero();
    // NaN survives addition, so one test of the sum covers all four coordinates.
    if (std::isnan(hero.xPos + hero.yPos + level.camera->x + level.camera->y)) {
        throw std::runtime_error("a position is not a number");
    }
    if (hero.isDead() && !allowsDeath) throw std::runtime_error("the cat died");
    if (hero.isGold() && !allowsGold) throw std::runtime_error("the cat took the golden cat, which proves nothing");

    if (isCatOutOfView(session, level)) {
        const Rect view = level.camera->getCameraRect();
        throw std::runtime_error("the cat left the view, which shows " + describe(Point{view.x, view.y}) + " to " +
                                 describe(Point{view.right(), view.bottom()}));
    }
}

std::string Watcher::situation() const {
    std::string text = "frame " + std::to_string(session.frame()) + ": ";
    const Level* level = session.level();
    if (!level) return text + (session.hasStarted() ? kindOf(typeid(*session.game().screen<Screen>())) : "not started");

    const Hero& hero = level->hero();
    text += nameOf(hero.stateMachine.currentState()) + (hero.DIRECTION == LEFT ? " left at " : " right at ") +
            describe(hero.position());
    if (level->isInCutscene()) text += ", in a cutscene";
    if (Utils.isPanelOn()) text += ", under a panel";
    return text;
}

std::string Watcher::takeChanges(std::size_t most) {
    std::string text = changes.size() > most ? "... " : "";
    // With five changes and a limit of 3 the loop starts at index 2. Taking the smaller number
    // keeps the unsigned subtraction from wrapping when fewer changes exist than were asked for.
    for (std::size_t i = changes.size() - std::min(most, changes.size()); i < changes.size(); ++i)
        text += changes[i] + ' ';
    changes.clear();
    return text;
}

}  // namespace playtest
