/*
 * Turns layouts into lists of faults, for one map or for a folder of them. A compiled layout is
 * matched by name to the world map, which has rules of its own, or to a level, whose number then
 * selects the rows in the rules' tables. All rules of a level write to one Inspection, and its
 * faults are the result; an empty list means that nothing was found.
 */
#include "assetc/layout_check/layout_check.hpp"

#include <stdexcept>

#include "assetc/common/files.hpp"
#include "assetc/layout_check/inspection.hpp"
#include "assetc/layout_check/world_map_rules.hpp"
#include "interfaces/map/map_symbols.hpp"
#include "levels/level_numbers.hpp"
#include "levels/scripts_manager.hpp"
#include "levels/worlds/level_factory.hpp"

namespace assetc {

namespace {

// An unknown class is only reported, and the other rules still run on the same symbols.
void checkVocabulary(Inspection& level) {
    for (const LayoutSymbol& symbol : level.layout.clip.children) {
        if (!isKnownSymbolClass(symbol.symbolClass)) level.fault(symbol, "the game knows no such symbol");
    }
    if (level.layout.idea.empty()) level.fault("the map needs an \"idea\" property: the level in one sentence");
}

}  // namespace

std::filesystem::path projectLevelsFolder() {
    return std::filesystem::proximate(ASSETS_SOURCE_DIR "/levels");
}

LayoutCompiler projectLayoutCompiler() {
    return makeLayoutCompiler(projectLevelsFolder(), ASSETS_OUTPUT_DIR);
}

// Tries the numbers from 1 upwards, so if several levels share a layout the lowest is returned.
std::optional<int> levelOfLayout(std::string_view name) {
    // The number after the last level is the test level's.
    for (int level = 1; level <= LevelCount + 1; ++level) {
        if (layoutNameOf(level) == name) return level;
    }
    return std::nullopt;
}

std::vector<std::string> checkLayout(const CompiledLayout& layout) {
    if (layout.name == WorldMapLayout) return checkWorldMap(layout);
    const auto number = levelOfLayout(layout.name);
    if (!number) return {layout.file + ": no level is played on a layout of this name"};

    Inspection level(layout, *number);
    // Each rule runs whatever the earlier ones found, so one pass shows all faults. A new group of
    // rules must be added to this list to take effect.
    for (const auto rule : {checkVocabulary, checkFrame, checkGround, checkCollectables, checkScriptedActors,
                            checkMachines, checkEnemies}) {
        rule(level);
    }
    return level.faults;
}

std::vector<std::string> checkLayouts(const LayoutCompiler& compiler, const std::filesystem::path& folder) {
    std::vector<std::string> faults;
    for (const auto& file : findFiles(folder, ".tmx")) {
        // A map that cannot be compiled adds its message as a fault, and the loop goes on with the
        // next file. Exceptions that are not runtime errors are passed on to the caller.
        try {
            const std::vector<std::string> found = checkLayout(compiler.compileFile(file));
            faults.insert(faults.end(), found.begin(), found.end());
        } catch (const std::runtime_error& error) {
            faults.emplace_back(error.what());
        }
    }
    return faults;
}

}  // namespace assetc
