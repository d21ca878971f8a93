/*
 * Gives the picture check a small catalogue of sprites and stills and compares the faults that it
 * returns. The atlases are written out by hand or packed from a drawn text, and reach the check
 * through a callback, so a test decides which pictures an atlas holds. Faults come back in
 * catalogue order, sprites before stills.
 */
#include "assetc/check/picture_check.hpp"

#include <gmock/gmock.h>

#include "assetc/art/atlas_packer.hpp"
#include "assetc/art/library.hpp"
#include "display/texture_atlas.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The first test's atlas holds hop_a and hop_b, which satisfies both clips: two durations need two
// pictures, and a full name also works as a prefix.
constexpr SpriteDef Sound{.clips = {{.prefix = "hop_", .durations = {1, 1}, .frames = 2}, {.prefix = "hop_a"}}};
// The same two pictures fail each clip here: no match, three durations, a minimum of four, and an
// exact count of one.
constexpr SpriteDef Faulty{.clips = {{.prefix = "skip_"},
                                     {.prefix = "hop_", .durations = {1, 1, 1}},
                                     {.prefix = "hop_", .minFrames = 4},
                                     {.prefix = "hop_", .frames = 1}}};

/// As a file cut short after its first clip would leave it; and one whose file is lost.
constexpr SpriteDef Cut{.clips = {{.prefix = "hop_"}, {.prefix = "skip_"}, {.prefix = "walk_", .minFrames = 3}}};
constexpr SpriteDef Lost{.clips = {{.prefix = "run_"}}};

TEST(PictureCheck, TellsEveryMissingPictureAndWrongCount) {
    const TextureAtlas sprites("", R"(<atlas><frame name="hop_a"/><frame name="hop_b"/><frame name="rock"/></atlas>)");
    const TextureAtlas empty("", "<atlas/>");
    // A still must name its picture in full, so "roc" is a fault although "rock" begins with it.
    // The hud atlas is the empty one, so "rock" is not found there.
    const assetc::Catalogue catalogue{
        .sprites = {{"Sound", &Sound}, {"Faulty", &Faulty}},
        .stills = {{"good.cpp", "rock"_sprites}, {"short.cpp", "roc"_sprites}, {"elsewhere.cpp", "rock"_hud}}};

    const auto faults = assetc::checkPictures(
        catalogue, [&](Atlas atlas) -> const TextureAtlas& { return atlas == Atlas::Sprites ? sprites : empty; });

    EXPECT_THAT(faults, ElementsAre(HasSubstr("skip_"), HasSubstr("at least 3"), HasSubstr("at least 4"),
                                    HasSubstr("exactly 1"), HasSubstr("short.cpp"), HasSubstr("elsewhere.cpp")));
}

TEST(PictureCheck, NamesTheFileThatDrawsTheRestOfASpriteThatLacksPictures) {
    // The art as built from a file that has lost its end.
    assetc::art::Library library(std::map<std::string, std::string>{
        {"art/cut.art", "colour r ff0000\nclip hop_\n  dot 0,0 r\nclip walk_\n  dot 0,0 r\n"}});
    std::map<std::string, const assetc::art::Picture*> frames;
    // The map holds pointers to pictures that it does not own, so the library has to outlive the
    // packing.
    for (assetc::art::Drawing& drawing : library.drawings()) frames[drawing.name] = &library.pictureOf(drawing);
    const TextureAtlas sprites("", assetc::art::packAtlas(frames).description);
    const assetc::Catalogue catalogue{.sprites = {{"Cut", &Cut}, {"Lost", &Lost}}};
    // The clip of Cut that was found leads the check to the file where the others belong.
    const assetc::PictureSources sources = library.sourceFiles();

    const auto faults = assetc::checkPictures(
        catalogue, [&](Atlas) -> const TextureAtlas& { return sprites; }, sources);

    EXPECT_THAT(faults[0], testing::AllOf(HasSubstr("Cut: "), HasSubstr("skip_"), HasSubstr("drawn in art/cut.art)")));
    EXPECT_THAT(faults[1], testing::AllOf(HasSubstr("walk_"), HasSubstr("at least 3"), HasSubstr("in art/cut.art)")));
    // None of its pictures is drawn, so nothing tells where they belong.
    EXPECT_THAT(faults,
                ElementsAre(testing::_, testing::_, testing::AllOf(HasSubstr("Lost: "), testing::EndsWith("_\""))));
}

}  // namespace
