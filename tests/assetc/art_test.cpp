/*
 * Checks the art compiler from source text to finished pixels. Most tests feed small sources
 * through libraryOf(), which adds a common palette, and render(), which turns every frame into a
 * line of letters that can be compared at a glance. Faulty sources are checked by the start of
 * their error message, with its file and line. The last test packs the frames and reads them back
 * through the game's own TextureAtlas.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "assetc/art/atlas_packer.hpp"
#include "assetc/art/library.hpp"
#include "display/texture_atlas.hpp"

namespace assetc::art {
namespace {

using Sources = std::map<std::string, std::string>;

/// Adds three colours, and a part with no symmetry.
Library libraryOf(Sources sources) {
    // The palette is a file of its own, so it doesn't shift the line numbers that the tests expect
    // for "a.art". Its letters r, g and b are taken in every source.
    sources["palette.art"] = "colour r ff0000  g 00ff00  b 0000ff\ngrid hook\n  rg\n  b.\n  b.\n";
    return Library(sources);
}

/// Every frame as "name:row/row".
std::string render(const Sources& sources) {
    Library library = libraryOf(sources);
    std::string text;
    for (Drawing& drawing : library.drawings()) {
        // Drawn before the frame check, so that faults in parts that are no frames come out too.
        // The case of two parts made of each other has no frame at all.
        const Picture& picture = library.pictureOf(drawing);
        if (!drawing.isFrame) continue;
        text.append(text.empty() ? "" : " ").append(drawing.name);
        picture.box.forEachPixel([&](Pixel p) {
            // Relies on pixels coming row by row: the first gets ':' before it, and each later row
            // starts with '/'.
            if (p.x == 0) text += p.y == 0 ? ':' : '/';
            const Colour colour = picture.at(p);
            // Tests one channel at a time, so a mix such as yellow would read as 'r'. Keep test
            // colours pure.
            text += colour.isClear()      ? '.'
                    : colour.red == 255   ? 'r'
                    : colour.green == 255 ? 'g'
                    : colour.blue == 255  ? 'b'
                                          : '?';
        });
    }
    return text;
}

TEST(Art, StepsDrawTheirPixels) {
    // The hook is "rg/b./b.". Flipped it is "gr/.b/.b", and moved right by one it gives the first
    // result. In the cut case "rg" is widened to "rrgg" and then tiled to five pixels, "rrggr".
    // The loop at the end includes its upper bound: i is 0, 2, 4 and 6, and without 2 the dots
    // fall on 0, 2 and 3.
    const std::pair<std::string, std::string> cases[] = {
        {"; palette.hook 1,0 flipx", ".gr/..b/..b"},
        {"; palette.hook flipy rb>br", "r./r./bg"},
        {"; palette.hook turn=1", "bbr/..g"},
        {"; palette.hook rotate=180", ".b/.b/gr"},
        {"; palette.hook mirror=1", "rgr/b.b/b.b"},
        {"; palette.hook cut=0,0,2,1 scale=2,1 tile=5x1", "rrggr"},
        {"; dot 0,0 r; outline g", ".g./grg/.g."},
        {"; rect 0,0 3x3 r hollow; rim b 0,1", "rbr/r.r/bbb"},
        {"; disc 2,2 2 r", ".rr./rrrr/rrrr/.rr."},
        {"; poly 0,0 2,2 0,2 r", "r../rr./rrr"},
        {"; line 0,0 3,1 r", "rr../..rr"},
        {"; rect 0,0 3x3 rgb", "rrr/rgb/rbb"},
        {"1x3; fill rgb", "r/g/b"},
        {"5x1; dot 0,0 r repeat=3,2,0; fill g inside; fill b behind", "gbgbg"},
        {"3x1; fill r; dot 1,0 g erase; fill b on=r", "b.b"},
        {"3x1; fill r; dot 1,0 g mask", ".r."},
        {"3x1; line 2,0 3,0 r; wrap", "r.r"},
        {"3x1; line 2,0 3,0 r; crop", "..r"},
        {"4x1\n  dot 0,0 b\n  group 3x1 1,0 flipx; dot 0,0 r", "b..r"},
        {"; for i in 0..6..2; if i != 2; dot {i / 2},0 r", "r.rr"},
    };
    for (const auto& [steps, pixels] : cases) {
        EXPECT_EQ(render({{"a.art", "frame f " + steps}}), "f:" + pixels) << steps;
    }
}

TEST(Art, ClipsAreLetteredInPlayOrderAndFinishedAlike) {
    // The r>g in the clip's heading applies to each of its frames, so the red dots come out green.
    // In the strip each column is a frame, and the "-" leaves s_b only one pixel high.
    EXPECT_EQ(render({{"a.art",
                       "clip c_ 2x1; r>g\n  for x in 0 1\n    dot $x,0 r\n  -\n    fill b\nstrip s_\n  r g\n  b -"}}),
              "c_a:g. c_b:.g c_c:bb s_a:r/b s_b:g");

    // Thirty frames outrun the 26 letters, and their names must still sort in play order. The
    // first drawing is left out of the check.
    Library library = libraryOf({{"a.art", "clip c_\n  for i in 1..30; dot 0,0 r"}});
    EXPECT_TRUE(std::ranges::is_sorted(library.drawings() | std::views::drop(1), {}, &Drawing::name));
}

TEST(Art, ATemplateUsesItsCallersPartsAndColoursBeforeItsOwn) {
    // "own" has its own head and colour 1, so it gets a green head and a blue dot at x = 2.
    // "plain" has neither, so it falls back to the red ones of base.art, with the dot at the
    // default x = 1.
    EXPECT_EQ(
        render({{"base.art", "colour 1 ff0000\ngrid head\n  r\ndef pose name x=1\n  frame $name; head; dot $x,0 1"},
                {"own.art", "colour 1 0000ff\ngrid head\n  g\nbase.pose own x=2"},
                {"plain.art", "base.pose plain"}}),
        "own:g.b plain:rr");
}

TEST(Art, FaultsNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"grid g\n  rr\n  r", "a.art:3: ragged grid"},
        {"grid g\n  rz", "a.art:2: unknown colour letter 'z'"},
        {"grid g h\n  r", "a.art:1: 2 names for 1 grids"},
        {"frame f\n\n  nose", "a.art:3: unknown part, template or step 'nose'"},
        {"frame f\nframe f", "a.art:2: 'f' is named twice, first at a.art:1"},
        {"frame f 2x2; palette.hook", "a.art:1: 'f' has pixels off its 2x2 canvas"},
        {"part p; q\npart q; p", "a.art:2: 'p' is made of itself"},
        {"def t; t\nt", "a.art:1: 't' calls itself without end"},
        {"def t x; dot $y,0 r\nframe f; t 1", "a.art:1: unknown variable 'y'\n  called from a.art:2"},
        {"frame f; dot {1 / 0},0 r", "a.art:1: '1 / 0' is not a number"},
        {"frame f; dot 0,0 r flip", "a.art:1: 'flip' is neither"},
        {"frame f; disc 1,1", "a.art:1: expected: disc X,Y RADIUS COLOURS"},
        {"frame f\n    fill r\n  fill g", "a.art:3: the indentation"},
        {"colour r 123456", "a.art:1: the letter 'r' already stands"},
        {"", "a.art: the file is empty"},
        {"# only a note\n\n", "a.art: the file is empty"},
    };
    for (const auto& fault : cases) {
        const auto compile = [&] { render({{"a.art", fault.first}}); };
        // Only the start of the message is compared, so the expected texts may stop short of the
        // full wording.
        EXPECT_THAT(compile, testing::ThrowsMessage<SourceError>(testing::StartsWith(fault.second)));
    }
}

TEST(Art, RefusesWhatNestsTooDeepForItsStack) {
    std::string longLine = "frame f 1x1";
    // Each step after a semicolon nests inside the one before it, so one long line is as deep as
    // it has steps.
    for (int i = 0; i < 10'000; ++i) longLine += "; dot 0,0 r";
    std::string deepBlock = "frame f 1x1\n";
    // Each line is indented two spaces more than the last, which nests the steps by indentation
    // instead of semicolons.
    for (int i = 1; i < 100; ++i) deepBlock += std::string(2 * i, ' ') + (i % 2 ? "if 1\n" : "set v 1\n");
    std::string deepParts;
    for (int i = 0; i < 10'000; ++i) deepParts += "part p" + std::to_string(i) + "; p" + std::to_string(i + 1) + "\n";
    deepParts += "part p10000; dot 0,0 r\n";
    std::string deepTemplate = "def t";
    // Sixty steps and the call stay under the limit of 64 for one block. Only the repeated calls
    // add up to more than 200, which tests the limit across templates.
    for (int i = 0; i < 60; ++i) deepTemplate += "; set v" + std::to_string(i) + " 0";
    deepTemplate += "; t\nframe f; t\n";
    const std::pair<std::string, std::string> cases[] = {
        {longLine, "a.art:1: steps nest more than 64"},
        {deepBlock, "a.art:65: steps nest more than 64"},
        {deepParts, "a.art:64: 'p64' lies more than 64 parts deep"},
        {deepTemplate, "a.art:1: steps nest more than 200 deep here, through templates and parts"},
    };
    for (const auto& [source, message] : cases) {
        const auto compile = [&] { render({{"a.art", source}}); };
        EXPECT_THAT(compile, testing::ThrowsMessage<SourceError>(testing::StartsWith(message)));
    }
    // As deep as the art goes, and more, is drawn.
    std::string deepEnough = "frame f 1x1";
    // Forty settings and a dot stay below the limit. Drawing at $v39, which is 0, also shows that
    // the innermost step sees the last variable set.
    for (int i = 0; i < 40; ++i) deepEnough += "; set v" + std::to_string(i) + " 0";
    EXPECT_EQ(render({{"a.art", deepEnough + "; dot $v39,0 r"}}), "f:r");
}

TEST(Art, TheGameFindsPackedFramesTrimmedPaddedAndShared) {
    Library library = libraryOf({{"a.art", "frame a 9x8; palette.hook 3,4\nframe b; palette.hook\nframe none 4x4"}});
    std::map<std::string, const Picture*> frames;
    // The map holds pointers to the library's pictures, so the library must outlive it.
    for (Drawing& drawing : library.drawings()) frames[drawing.name] = &library.pictureOf(drawing);
    const PackedAtlas packed = packAtlas(frames);
    const TextureAtlas atlas("", packed.description);

    const Frame& a = atlas.frame("a");
    // The offset is where the hook begins on its canvas, and the size is that of the full 9x8
    // canvas, although the packed cell holds only the hook's 2x3 pixels.
    EXPECT_EQ(std::tuple(a.offsetX, a.offsetY, a.width, a.height), std::tuple(3, 4, 9, 8));
    const Box cell{a.cell.x, a.cell.y, a.cell.width, a.cell.height};
    EXPECT_EQ(packed.sheet.rowsOf(cell), frames["b"]->rowsOf({0, 0, 2, 3}));
    // The pixel diagonally outside the cell repeats the corner, which shows the padding around it.
    EXPECT_EQ(packed.sheet.at(cell.corner() - Pixel{1, 1}), packed.sheet.at(cell.corner()));
    // Both frames have the same pixels once trimmed, so they share one cell.
    EXPECT_EQ(std::tuple(atlas.frame("b").cell.x, atlas.frame("b").cell.y), std::tuple(cell.x, cell.y));
    // A frame with nothing drawn must still be found by name, and its cell must point at a clear
    // pixel.
    EXPECT_FALSE(packed.sheet.isDrawn({atlas.frame("none").cell.x, atlas.frame("none").cell.y}));
}

}  // namespace
}  // namespace assetc::art
