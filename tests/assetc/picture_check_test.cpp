#include "assetc/check/picture_check.hpp"

#include <gmock/gmock.h>

#include "display/texture_atlas.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr SpriteDef Sound{.clips = {{.prefix = "hop_", .durations = {1, 1}, .frames = 2}, {.prefix = "hop_a"}}};
constexpr SpriteDef Faulty{.clips = {{.prefix = "skip_"},
                                     {.prefix = "hop_", .durations = {1, 1, 1}},
                                     {.prefix = "hop_", .minFrames = 4},
                                     {.prefix = "hop_", .frames = 1}}};

TEST(PictureCheck, TellsEveryMissingPictureAndWrongCount) {
    const TextureAtlas sprites("", R"(<atlas><frame name="hop_a"/><frame name="hop_b"/><frame name="rock"/></atlas>)");
    const TextureAtlas empty("", "<atlas/>");
    const assetc::Catalogue catalogue{
        .sprites = {{"Sound", &Sound}, {"Faulty", &Faulty}},
        .stills = {{"good.cpp", "rock"_sprites}, {"short.cpp", "roc"_sprites}, {"elsewhere.cpp", "rock"_hud}}};

    const auto faults = assetc::checkPictures(
        catalogue, [&](Atlas atlas) -> const TextureAtlas& { return atlas == Atlas::Sprites ? sprites : empty; });

    EXPECT_THAT(faults, ElementsAre(HasSubstr("skip_"), HasSubstr("at least 3"), HasSubstr("at least 4"),
                                    HasSubstr("exactly 1"), HasSubstr("short.cpp"), HasSubstr("elsewhere.cpp")));
}

}  // namespace
