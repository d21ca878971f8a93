/*
 * Lists what is in a level as `Thing` records and gives the names by which things and states are
 * called. `thingsIn` gathers from the level's managers, `isCalled` compares a name with a thing's
 * class through `kindOf` or with its alias, and `nameOf` shortens the name of a state. A `Thing`
 * points at the level's own object, so a list must not be used after that object is gone.
 */
#include "playtest/things.hpp"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/enemies/enemies_manager.hpp"
#include "entities/helpers/helpers_manager.hpp"
#include "entities/npcs/npcs_manager.hpp"
#include "levels/collisions/collisions_manager.hpp"
#include "levels/collisions/hazards/fire_circle_collision.hpp"
#include "levels/collisions/platforms/circular_engine_collision.hpp"
#include "levels/decorations/blown_decoration.hpp"
#include "levels/decorations/decorations_manager.hpp"
#include "levels/items/items_manager.hpp"
#include "levels/level.hpp"

namespace playtest {

namespace {

std::string asWord(std::string_view name) {
    std::string word;
    // `tolower` is undefined for negative values, hence the unsigned letter.
    for (const unsigned char letter : name) word += letter == '_' ? '-' : static_cast<char>(std::tolower(letter));
    return word;
}

void add(const Entity& entity, std::vector<Thing>& things) {
    // `typeid` on the reference gives the object's own class rather than `Entity`, and `kindOf`
    // depends on that.
    if (entity.active)
        things.push_back({&entity, &typeid(entity), entity.position(), entity.stateMachine.currentState()});
}

}  // namespace

std::vector<Thing> thingsIn(const Level& level) {
    std::vector<Thing> things;
    for (const Collision& object : level.collisionsManager->collisions) {
        if (object.active) things.push_back({&object, &typeid(object), object.position(), object.phase()});
    }
    // The loop above has already listed the wheel itself. Its platforms are added from the wheel,
    // and only the wheel is asked whether it is active.
    for (const auto* wheel : level.collisionsManager->collisions.all<CircularEngineCollision>()) {
        if (!wheel->active) continue;
        for (const Collision& platform : wheel->platforms()) {
            things.push_back({&platform, &typeid(platform), platform.position()});
        }
    }
    // A fire circle is listed a second time, at its tip, so that the tip can be found as
    // "firetip".
    for (const auto* circle : level.collisionsManager->collisions.all<FireCircleCollision>()) {
        if (circle->active) things.push_back({circle, &typeid(*circle), circle->tip(), {}, "firetip"});
    }
    for (const Enemy& enemy : level.enemiesManager->enemies) add(enemy, things);
    for (const NPC& npc : level.npcsManager->npcs) add(npc, things);
    for (const Item& item : level.itemsManager->items) add(item, things);
    if (const Helper* helper = level.helpersManager->helper()) add(*helper, things);
    for (const Bullet& bullet : level.bulletsManager->slots()) {
        if (bullet.isFree()) continue;
        add(bullet, things);
        // `add` skips an inactive bullet, and then `back()` would be some other thing and get the
        // wrong alias.
        if (!bullet.active || !bullet.isComet()) continue;
        things.back().alias = bullet.isFallingComet() ? "comet" : "fallencomet";
    }
    for (const BlownDecoration* snowman : level.decorationsManager->blowables(DecorationType::SnowmanMinigame)) {
        // The picture a snowman shows at the moment, or null once it is blown.
        const void* face = snowman->isBlown() ? nullptr : &snowman->look().gfxHandleClip().picture();
        things.push_back({snowman, &typeid(*snowman), snowman->place(), {}, "snowman", face, true});
    }
    return things;
}

const std::string& kindOf(const std::type_info& type) {
    // Each class is demangled once and its name kept. An empty string marks one that has not been
    // named yet.
    static std::map<std::type_index, std::string> kinds;
    std::string& kind = kinds[type];
    if (kind.empty()) {
        // `__cxa_demangle` returns memory from `malloc`, so it has to be released with `free` and
        // not `delete`.
        const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
        kind = asWord(name.get());
    }
    return kind;
}

bool isCalled(const Thing& thing, std::string_view name) {
    // Part of the class name is enough, but an alias has to match in full. Kinds are in lower
    // case, so `name` must be too.
    return kindOf(*thing.type).find(name) != std::string::npos || (thing.alias && std::string_view(thing.alias) == name);
}

std::string nameOf(State state) {
    constexpr std::string_view Prefix = "IS_";
    constexpr std::string_view Suffix = "_STATE";
    // "IS_HEAD_POUND_STATE" becomes "head-pound". A name without the prefix or the suffix keeps
    // that end as it is.
    std::string_view name = state.name();
    if (name.starts_with(Prefix)) name.remove_prefix(Prefix.size());
    if (name.ends_with(Suffix)) name.remove_suffix(Suffix.size());
    return asWord(name);
}

}  // namespace playtest
