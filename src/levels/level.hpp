#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game_utils/state_machine.hpp"
#include "levels/layout_clip.hpp"

class BackgroundsManager;
class BulletsManager;
class CollisionsManager;
class Cutscene;
class CutscenesManager;
class DarkManager;
class DecorationsManager;
class EnemiesManager;
class GroupsManager;
class HelpersManager;
class Hero;
class ItemsManager;
class Hud;
class LevelData;
class LevelInput;
class LevelPhysics;
class NPCsManager;
class ParticlesManager;
class ScreenCamera;
class SoundHud;
class WorldLayers;
enum class Cat;
struct ScriptsManager;

/// One visit of one level: it owns everything that the level is made of, and is how those things reach each other.
///
/// level.cpp builds the level and runs its frame; level_events.cpp is what the things in it can ask of it.
class Level {
public:
    /// Builds a level, or a scripted one derived from it. It comes back with the walk-in running.
    template <class Kind = Level, class... Arguments>
    static std::unique_ptr<Kind> create(Arguments&&... arguments) {
        auto level = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        static_cast<Level&>(*level).init();
        return level;
    }

    /// Only starts a new run: use `create`.
    explicit Level(LayoutClip layout);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level();

    /// One frame. It is not called while a panel is open.
    void update();
    /// Places everything where the camera sees it.
    void updateScreenPositions();

    /// The cat in play. It changes, so ask again in every frame.
    Hero& hero() const { return *activeHero; }

    bool isPlaying() const;
    bool isInCutscene() const;
    /// The cat is walking out through the exit door.
    bool isExiting() const;

    /// Takes the controls from the player. Scripts may still set `leftPressed` and `rightPressed`.
    void blockInput();
    void allowInput() { BLOCK_INPUT = false; }
    bool isInputBlocked() const { return BLOCK_INPUT; }

    /// Stops the cat and hands the level to a cutscene. The first one to end gives it back, even if another still runs.
    void startCutscene(std::unique_ptr<Cutscene> cutscene);
    void endCutscene();

    /// Shakes the view and everything that cares.
    void headPound();
    /// Holds the world still for some frames, or without end if they are 0 or fewer.
    void freezeAction(int timeout = 40);
    void setGoldenCat();
    /// Ends the butterflies' tune: with a fanfare and a pause if all five were caught.
    void restoreLevelMusicAfterButterflies(bool allCaught);

    /// The cat's start pose is over: the clock starts, and a free helper may be on offer.
    void startTimer();
    void levelStart();

    // What the panels decide.
    void changeCat(Cat cat);
    /// Summons helper 1 to 7; 0 is the choice of none.
    void changeHelper(int index, bool isRandom = false);
    void setRandomHelper();
    void rateAndroid();

    // The three ends of a level.
    virtual void won();
    void exit();
    void gameOver();

    // The host polls these after every frame. None is ever cleared.
    bool LEVEL_WON_FLAG = false;
    bool EXIT_FLAG = false;
    bool GAME_OVER_FLAG = false;

    bool IS_SECRET_EXIT = false;
    /// A secret level keeps no best time and earns no next level.
    const bool IS_SECRET_LEVEL;
    /// The dark cat has lit up a dark area, and shows its lamp.
    bool IS_DARK = false;

    /// The sides that are held, by the player or by a script.
    bool leftPressed = false;
    bool rightPressed = false;
    /// The side that a finger last held while the player had the controls. Keys never set these.
    bool wasLastLeft = false;
    bool wasLastRight = false;

    /// Kept for the whole visit, because objects look for their markers in it.
    const LayoutClip levelMap;

    // The level's parts in the order in which they are built. Each may rely on those above it for as long as it lives.
    std::unique_ptr<WorldLayers> layers;
    std::unique_ptr<LevelData> levelData;
    std::unique_ptr<LevelPhysics> levelPhysics;
    std::unique_ptr<ScriptsManager> scriptsManager;
    std::unique_ptr<BackgroundsManager> backgroundsManager;
    std::unique_ptr<DarkManager> darkManager;
    std::unique_ptr<ItemsManager> itemsManager;
    std::unique_ptr<CollisionsManager> collisionsManager;
    std::unique_ptr<DecorationsManager> decorationsManager;
    std::unique_ptr<EnemiesManager> enemiesManager;
    std::unique_ptr<HelpersManager> helpersManager;
    std::unique_ptr<ParticlesManager> particlesManager;
    std::unique_ptr<ParticlesManager> topParticlesManager;
    std::unique_ptr<BulletsManager> bulletsManager;
    std::unique_ptr<GroupsManager> groupsManager;
    std::unique_ptr<NPCsManager> npcsManager;
    std::unique_ptr<CutscenesManager> cutscenesManager;
    std::unique_ptr<ScreenCamera> camera;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<SoundHud> soundHud;

protected:
    // What a scripted level adds.
    /// Called once, when the cats and all managers exist.
    virtual std::unique_ptr<ScreenCamera> getCamera();
    /// Called once, when the level is built and the walk-in has begun.
    virtual void initScript() {}
    /// Called at the end of every frame, frozen or not.
    virtual void updateScript() {}

private:
    void init();
    void initManagers();
    /// Builds the balloons of the talkers and signs, so that opening one in play makes nothing new.
    void prepareBalloons();
    void initHeroes();
    void initStateMachine();

    void takePauseRequest();
    void updateMusicRestart();
    void updateExitWalk();
    void updateObjects();
    void updateFrozen();

    bool canChangeParty() const;

    StateMachine stateMachine;
    /// All six cats are built, in the order of `Cat`; the five that are out of play stand hidden.
    std::vector<std::unique_ptr<Hero>> heroes;
    Hero* activeHero = nullptr;
    std::unique_ptr<LevelInput> input;
    bool BLOCK_INPUT = false;

    // Frames left of what is running; 0 when nothing is, or when it has no end.
    int freezeFramesLeft = 0;
    int exitWalkFramesLeft = 0;
    int musicPauseFramesLeft = 0;
};
