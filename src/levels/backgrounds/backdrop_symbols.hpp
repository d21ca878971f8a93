/*
 * Translates the class names found in a level's layout into pictures of the background sheet,
 * together with the layer, fit and light each one is shown with. `Background` looks up each layout
 * symbol once while it is being built, after it has picked out the weather boxes, and makes an
 * element in the layer the row names. The table is constant and shared by its users, so a lookup
 * changes nothing and can also run at compile time. A new backdrop picture needs a row here before
 * a layout symbol of its class will show.
 */
#pragma once

#include <string_view>

/// The symbol whose box gives off the world's weather.
inline constexpr std::string_view ParticlesAreaSymbol = "ParticlesArea";

/// A layout symbol that stands for a picture of the background sheet.
struct BackdropSymbol {
    // `Far` pictures lie behind the weather and move sideways at 0.8 of the camera's pace; `Near`
    // ones lie in front of it and keep pace with the level. If the level's origin is at x = -100
    // on the screen, the far layer stands at -80 and the near one at -100. Both follow the
    // camera's height in full.
    enum class Layer { Far, Near };
    /// How much the picture follows the way its symbol is placed. All but `Fixed` can be mirrored.
    enum class Fit { Fixed, OwnSize, Taller, Stretched };
    // `Background` keeps a list of the elements that report flickering and updates just those each
    // frame, so a picture should be marked `Flickers` only if it has to change.
    enum class Light { Steady, Flickers };

    // The lookup key, compared whole and with regard to case. The table holds each key once; were
    // one repeated, the earlier row would win.
    std::string_view symbolClass;
    // The picture's name in the sheet. It can't be worked out from the class, as the numbers often
    // differ: `BackgroundTree10` shows `tree_8`. Two classes may share a picture, as
    // `LavaBackground4` and `BackgroundLavaFarFill` do, one near and one far.
    std::string_view frame;
    // Has no default of its own, but a row that left it out would still compile and land in `Far`,
    // the enumerator with value 0.
    Layer layer;
    // Rows are filled by position, so one that sets `light` has to spell out the fit before it,
    // even when that is the default: `Near, OwnSize, Flickers`.
    Fit fit = Fit::OwnSize;
    // Four rows depart from this default: two lights and two temple glows.
    Light light = Light::Steady;
};

namespace BackdropTable {

using enum BackdropSymbol::Layer;
using enum BackdropSymbol::Fit;
using enum BackdropSymbol::Light;

// The order of the rows has no bearing on what is drawn in front: elements are added in the order
// of the level's layout. The rows can use bare names like `Far` because of the `using enum` lines
// above, which also means that the three enums may not share an enumerator name.
// `ParticlesAreaSymbol` would have no effect as a key, since `Background` tests for it before it
// searches here.
inline constexpr BackdropSymbol Rows[] = {
    {"BackgroundTree1", "background_tree_1", Far},
    {"BackgroundTree2", "background_tree_2", Far},
    {"BackgroundTree3", "tree_1", Near},
    {"BackgroundTree4", "tree_2", Near},
    {"BackgroundTree5", "tree_3", Near},
    {"BackgroundTree6", "tree_4", Near},
    {"BackgroundTree7", "tree_5", Near},
    {"BackgroundTree8", "tree_6", Near},
    {"BackgroundTree9", "tree_7", Near},
    {"BackgroundBush1", "bush_1", Near},
    {"BackgroundLight1", "light_1", Near, OwnSize, Flickers},
    {"BackgroundLight2", "light_2", Near, OwnSize, Flickers},
    {"BackgroundTree10", "tree_8", Near},
    {"BackgroundBush2", "bush_2", Near, Stretched},
    {"BackgroundTree11", "background_tree_3", Far, Stretched},
    {"BackgroundTree12", "background_tree_4", Far, Stretched},
    {"BackgroundTree13", "background_tree_5", Far},
    {"BackgroundTree14", "background_tree_6", Far},
    {"BackgroundTree15", "background_tree_7", Far},
    {"BackgroundTree16", "background_tree_8", Far, Stretched},
    {"BackgroundTree17", "background_tree_9", Far},
    {"BackgroundTree18", "background_tree_10", Far},
    {"BackgroundCanopyEnd", "canopy_end", Near},
    {"BackgroundToadstoolHouse", "toadstool_house", Near},
    {"BackgroundAcornHouse", "acorn_house", Near},
    {"BackgroundWashingLine", "washing_line", Near},
    {"BackgroundToadstools", "toadstools", Near},
    {"BackgroundPalmtree1", "palm_1", Near},
    {"BackgroundPalmtree2", "palm_2", Near},
    {"BackgroundPalmtree3", "palm_3", Near},
    {"BackgroundPalmtree4", "palm_4", Near},
    {"BackgroundPalmtree5", "palm_tree_1", Far},
    {"BackgroundPalmtree6", "palm_5", Near},
    {"BackgroundPalmtree7", "palm_tree_2", Far},
    {"BackgroundPalmtree8", "palm_tree_3", Far},
    {"Roof1", "roof_1", Near, Fixed},
    {"CanyonMountain1", "canyon_mountain_1", Far, Fixed},
    {"CanyonMountain2", "canyon_mountain_2", Far, Fixed},
    {"BackgroundCanyonRock1", "canyon_mountain_3", Near, Fixed},
    {"BackgroundCanyonRock2", "canyon_mountain_4", Near, Fixed},
    {"BackgroundCanyonGear1", "canyon_mountain_5", Near, Fixed},
    {"BackgroundCanyonGear2", "canyon_mountain_6", Near, Fixed},
    {"BackgroundMineAdit", "mine_adit_1", Near, Fixed},
    {"BackgroundMineCrystals", "mine_crystals_1", Near, Fixed},
    {"BackgroundMineShaft", "mine_shaft_1", Near, Fixed},
    {"BackgroundMineShaftSet", "mine_shaft_set_1", Near, Fixed},
    {"BackgroundMineLadder", "mine_ladder_1", Near, Fixed},
    {"BackgroundMineSeep", "mine_seep_1", Near, Fixed},
    {"BackgroundMineHeadframe", "mine_headframe_1", Near, Fixed},
    {"BackgroundMineChute", "mine_chute_1", Near, Fixed},
    {"BackgroundMineSump", "mine_sump_1", Near, Fixed},
    {"BackgroundMineCollapse", "mine_collapse_1", Near, Fixed},
    {"BackgroundMineShrine", "mine_shrine_1", Near, Fixed},
    {"BackgroundMinePortal", "mine_portal_1", Near, Fixed},
    {"BackgroundVentColumns", "vent_columns_1", Near, Fixed},
    {"BackgroundCactus1", "background_cactus_1", Near, Fixed},
    {"BackgroundCactus2", "background_cactus_2", Near, Taller},
    {"BackgroundCactus3", "background_cactus_3", Near},
    {"BackgroundCactus4", "background_cactus_4", Near},
    {"BackgroundCactus5", "background_cactus_5", Near},
    {"BackgroundCactus6", "background_cactus_6", Near, Fixed},
    {"CanyonMountain3", "canyon_mountain_7", Far, Stretched},
    {"CanyonSky", "canyon_sky_1", Far, Stretched},
    {"CanyonClouds", "mountain_cloud_1", Far},
    {"CanyonHaze", "mountain_cloud_2", Far, Stretched},
    {"CanyonStrata1", "canyon_strata_1", Far, Fixed},
    {"CanyonStrata2", "canyon_strata_2", Far, Fixed},
    {"CanyonStrata3", "canyon_strata_3", Far, Fixed},
    {"CanyonStrataFill", "canyon_strata_fill", Far, Stretched},
    {"BackgroundSnow1", "background_snow_1", Near, Stretched},
    {"BackgroundSnow2", "background_snow_2", Near, Stretched},
    {"BackgroundSnow3", "background_snow_3", Near},
    {"BackgroundSnow4", "background_snow_4", Far},
    {"BackgroundSnow5", "background_snow_5", Far, Stretched},
    {"BackgroundSnow6", "background_snow_6", Far, Stretched},
    {"BackgroundSnow7", "background_snow_7", Far},
    {"SnowBush1", "background_snow_10", Near},
    {"BackgroundSnow8", "background_snow_11", Near},
    {"BackgroundSnow9", "background_snow_12", Far},
    {"BackgroundSnowSky", "background_snow_13", Far},
    {"BackgroundSnowHighSky", "background_snow_14", Far, Stretched},
    {"BackgroundSnowHaze", "background_snow_15", Far},
    {"BackgroundSnowFoothills", "background_snow_16", Far},
    {"BackgroundSnowMassif", "background_snow_17", Far},
    {"BackgroundSnowDrifts", "background_snow_18", Far},
    {"BackgroundSnowCliff1", "snow_cliff_1", Near, Fixed},
    {"BackgroundSnowCliff2", "snow_cliff_2", Near, Fixed},
    {"BackgroundSnowCliff3", "snow_cliff_3", Near, Fixed},
    {"LavaBackground1", "lava_background_1", Far},
    {"LavaBackground2", "lava_background_2", Far},
    {"LavaBackground5", "lava_background_5", Far},
    {"LavaBackground6", "lava_background_6", Near},
    {"LavaBackground7", "lava_background_7", Far},
    {"LavaBackground8", "lava_background_8", Near},
    {"LavaBackground9", "lava_background_9", Near},
    {"LavaBackground10", "lava_background_10", Near},
    {"LavaBackground3", "lava_background_3", Near, Stretched},
    {"LavaBackground4", "lava_background_4", Near, Stretched},
    {"BackgroundVolcanoSky", "volcano_sky_1", Far, Stretched},
    {"BackgroundAshPlainSky", "ash_plain_sky_1", Far},
    {"BackgroundLavaFarFill", "lava_background_4", Far, Stretched},
    {"BackgroundLavaRidge", "lava_ridge_1", Near},
    {"BackgroundLavaCrag", "lava_crag_1", Near},
    {"BackgroundLavaLake", "lava_lake_1", Near},
    {"BackgroundLavaArch1", "lava_arch_1", Near},
    {"BackgroundLavaArch2", "lava_arch_2", Near},
    {"BackgroundLavaCastle", "lava_castle_1", Near, Fixed},
    {"JungleBackground7", "jungle_7", Far, Stretched},
    {"JungleBackground8", "jungle_8", Far, Stretched},
    {"JungleBackground9", "jungle_9", Far, Stretched},
    {"JungleBackground10", "jungle_10", Far, Stretched},
    {"JungleBackground13", "jungle_13", Far, Stretched},
    {"JungleBackground14", "jungle_14", Far, Stretched},
    {"JungleBackground1", "jungle_1", Near, Stretched},
    {"JungleBackground2", "jungle_2", Near, Stretched},
    {"JungleBackground3", "jungle_3", Near, Stretched},
    {"JungleBackground4", "jungle_4", Near, Stretched},
    {"JungleBackground5", "jungle_5", Near, Stretched},
    {"JungleBackground6", "jungle_6", Near, Stretched},
    {"JungleBackground11", "jungle_11", Near, Stretched},
    {"JungleBackground12", "jungle_12", Near, Stretched},
    {"JungleBackground15", "jungle_15", Near, Stretched},
    {"JungleBackground16", "jungle_16", Near, Stretched},
    {"JungleBackground17", "jungle_17", Near, Stretched},
    {"JungleBackground18", "jungle_18", Near, Stretched},
    {"BackgroundTempleTile1", "maya_temple_1", Near, Stretched},
    {"BackgroundTempleTile2", "maya_temple_2", Near, Stretched},
    {"BackgroundTempleTile3", "maya_temple_3", Near, Stretched},
    {"BackgroundTempleTile4", "maya_temple_4", Far, Stretched},
    {"BackgroundTempleTile5", "maya_temple_5", Far, Stretched},
    {"BackgroundTempleTile6", "maya_temple_6", Far, Stretched},
    {"BackgroundTempleTile7", "maya_temple_7", Near, Stretched},
    {"BackgroundTempleTile8", "maya_temple_8", Far, Stretched},
    {"BackgroundTempleLightWell", "temple_light_well", Near, Stretched},
    {"BackgroundTempleStair", "temple_great_stair", Near, Stretched},
    {"BackgroundTempleArch", "temple_gallery_arch", Near, Stretched},
    {"BackgroundTempleIdol", "temple_sanctum_idol", Near, Stretched},
    {"BackgroundTempleGlow", "temple_lava_glow", Near, Stretched, Flickers},
    {"BackgroundTempleShrine", "temple_hall_shrine", Near},
    {"BackgroundTempleColumns", "temple_hall_columns", Near},
    {"BackgroundTempleCrypt", "temple_hall_crypt", Near},
    {"BackgroundTempleStore", "temple_hall_store", Near},
    {"BackgroundTempleSanctum", "temple_hall_sanctum", Near},
    {"BackgroundTempleAltar", "temple_hall_altar", Near},
    {"BackgroundTempleBrazierGlow", "temple_hall_glow", Near, OwnSize, Flickers},
    {"BackgroundUndercroftArch1", "temple_undercroft_arch_64", Near},
    {"BackgroundUndercroftArch2", "temple_undercroft_arch_96", Near},
    {"BackgroundUndercroftArch3", "temple_undercroft_arch_128", Near},
    {"BackgroundUndercroftFallen1", "temple_undercroft_fallen_64", Near},
    {"BackgroundUndercroftFallen2", "temple_undercroft_fallen_96", Near},
    {"BackgroundTempleDepthsGallery", "depths_gallery", Far, Stretched},
    {"BackgroundTempleDepthsPier", "depths_pier", Near, Stretched},
    {"BackgroundTempleDepthsBayFallen", "depths_bay_fallen", Far},
    {"BackgroundTempleDepthsBayBlocked", "depths_bay_blocked", Far},
    {"BackgroundTempleDepthsBayJungle", "depths_bay_jungle", Far},
    {"BackgroundTempleDepthsBayShrine", "depths_bay_shrine", Far},
};

}  // namespace BackdropTable

/// Null for a class that is no backdrop picture.
constexpr const BackdropSymbol* findBackdropSymbol(std::string_view symbolClass) {
    // A plain scan from the top, so a class without a row costs a comparison with each one.
    // `Background` pays this while it is built and not per frame.
    for (const BackdropSymbol& row : BackdropTable::Rows) {
        // Lengths must agree too, so "BackgroundTree1" does not match "BackgroundTree10". The
        // pointer leads into the constant table: it stays valid for the whole run and must not be
        // freed.
        if (row.symbolClass == symbolClass) return &row;
    }
    // `Background` passes over such a symbol without a message, so a misspelled class shows up
    // only as a picture that is absent.
    return nullptr;
}
