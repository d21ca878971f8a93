/*
 * Turns the level's enemy records into enemy objects and runs them frame by frame. The constructor
 * passes each record to createEnemy, which looks up its type in Kinds and calls the matching build
 * function. After that, update, shake and updateScreenPositions walk the same slot list. Gameplay
 * calls skip enemies that are not active, while screen positions are refreshed for all of them.
 */
#include "entities/enemies/enemies_manager.hpp"

#include "entities/enemies/bat_enemy.hpp"
#include "entities/enemies/bosses/giant_wood_beetle_enemy.hpp"
#include "entities/enemies/boulder_enemy.hpp"
#include "entities/enemies/canyon_mole_enemy.hpp"
#include "entities/enemies/canyon_walking_mole_enemy.hpp"
#include "entities/enemies/dark_slime_enemy.hpp"
#include "entities/enemies/fire_flame_enemy.hpp"
#include "entities/enemies/fire_plant_enemy.hpp"
#include "entities/enemies/jumper_enemy.hpp"
#include "entities/enemies/lizard_enemy.hpp"
#include "entities/enemies/monkey_enemy.hpp"
#include "entities/enemies/monkey_red_enemy.hpp"
#include "entities/enemies/mountain_goat_enemy.hpp"
#include "entities/enemies/sea_fish_enemy.hpp"
#include "entities/enemies/sea_urchin_enemy.hpp"
#include "entities/enemies/skull_enemy.hpp"
#include "entities/enemies/small_pollen_enemy.hpp"
#include "entities/enemies/snowman_enemy.hpp"
#include "entities/enemies/spider_enemy.hpp"
#include "entities/enemies/squid_enemy.hpp"
#include "entities/enemies/wasp_enemy.hpp"
#include "entities/enemies/wood_beetle_enemy.hpp"
#include "entities/enemies/yellow_slime_enemy.hpp"
#include "levels/level.hpp"
#include "levels/scripts_manager.hpp"

namespace {

// Gives every class the same function signature, so that plain pointers to it fit in one table. A
// Kind needs a public constructor that takes the level and the record.
template <class Kind>
std::unique_ptr<Enemy> build(Level& level, const EnemyRecord& record) {
    return std::make_unique<Kind>(level, record);
}

// One row ties a type to its class. Types may share a class, as the two JumperEnemy and the two
// LizardEnemy rows do; the constructor receives the whole record either way. A new kind needs a
// row here, or createEnemy returns null for it.
constexpr struct {
    EnemyType type;
    std::unique_ptr<Enemy> (*build)(Level&, const EnemyRecord&);
} Kinds[] = {
    // Woods
    {EnemyType::YellowSlime, build<YellowSlimeEnemy>},
    {EnemyType::SmallPollen, build<SmallPollenEnemy>},
    {EnemyType::WoodBeetle, build<WoodBeetleEnemy>},
    {EnemyType::GiantWoodBeetle, build<GiantWoodBeetleEnemy>},
    // Seaside
    {EnemyType::Squid, build<SquidEnemy>},
    {EnemyType::MonkeyRed, build<MonkeyRedEnemy>},
    {EnemyType::SeaFish, build<SeaFishEnemy>},
    {EnemyType::SeaUrchin, build<SeaUrchinEnemy>},
    {EnemyType::SeaJumperFish, build<JumperEnemy>},
    {EnemyType::Monkey, build<MonkeyEnemy>},
    // Canyon
    {EnemyType::CanyonMole, build<CanyonMoleEnemy>},
    {EnemyType::Boulder, build<BoulderEnemy>},
    {EnemyType::CanyonWalkingMole, build<CanyonWalkingMoleEnemy>},
    {EnemyType::Bat, build<BatEnemy>},
    {EnemyType::Skull, build<SkullEnemy>},
    // Snowfields
    {EnemyType::Snowman, build<SnowmanEnemy>},
    {EnemyType::MountainGoat, build<MountainGoatEnemy>},
    {EnemyType::IceLizard, build<LizardEnemy>},
    // Volcano
    {EnemyType::FireFlame, build<FireFlameEnemy>},
    {EnemyType::FlameJumper, build<JumperEnemy>},
    {EnemyType::FirePlant, build<FirePlantEnemy>},
    {EnemyType::FireLizard, build<LizardEnemy>},
    // Jungle
    {EnemyType::Spider, build<SpiderEnemy>},
    {EnemyType::Wasp, build<WaspEnemy>},
    {EnemyType::DarkSlime, build<DarkSlimeEnemy>},
};

}  // namespace

EnemiesManager::EnemiesManager(Level& level) : level(level) {
    // A slot is added even when createEnemy returns null, which keeps slot numbers in step with
    // record numbers. The level's scriptsManager must already hold the records at this point.
    for (const EnemyRecord& record : level.scriptsManager->levelEnemies) enemies.addSlot(createEnemy(record));
}

std::unique_ptr<Enemy> EnemiesManager::createEnemy(const EnemyRecord& record) const {
    // The search stops at the first row of the type, so a second row for the same type would never
    // be reached.
    for (const auto& kind : Kinds) {
        if (kind.type == record.type) return kind.build(level, record);
    }
    return nullptr;
}

void EnemiesManager::update() {
    enemies.updateEach([this](Enemy& enemy) {
        if (!enemy.active) return;
        enemy.update();
        // Tested straight after its own update, so the touch is judged by the position and state
        // of this frame.
        enemy.checkHeroCollisionDetection(level.hero());
    });
}

void EnemiesManager::shake() {
    for (Enemy& enemy : enemies) {
        if (enemy.active) enemy.shake();
    }
}

void EnemiesManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Enemy& enemy : enemies) enemy.updateScreenPosition(camera);
}
