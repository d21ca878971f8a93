#include "assetc/audio/audio_compiler.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include "assetc/audio/performance.hpp"
#include "assetc/common/files.hpp"

namespace assetc::audio {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Five lines; a step lasts a second.
const std::string Head = "tempo 60\nmeter 4 1\ninstrument pure\n  sine\nvoice tune pure from=C3\n";

Score scoreOf(const std::string& body) {
    return parseScore(splitSource("tune.score", Head + body), {});
}

TEST(Score, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> faults[] = {
        {"pattern p C4 D4 E4\nsection A\nchords C\ntune p\norder A", "tune.score:6: bar 1 of 'p' has 3 steps, not 4"},
        {"pattern p C4 - - -\nsection A\nchords C | G\ntune p\norder A", "tune.score:9: 'tune' has 1 bars"},
        {"pattern p C4 - - -\nsection A\nchords C\ntune p\nsection B like A\nchords C | G\norder B",
         "tune.score:10: 'tune' has 1 bars"},
        {"pattern p C4 H4 - -\nsection A\nchords C\ntune p\norder A", "tune.score:6: unknown note 'H4'"},
        {"section A\nchords Cx\norder A", "tune.score:7: unknown chord 'Cx'"},
        {"section A\nchords C\norder A B", "tune.score:8: unknown section 'B'"},
        {"instrument odd\n  pulse duty=2", "tune.score:7: 'duty' is out of range"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { perform(scoreOf(fault.first)); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(Score, TiesRestsSplitStepsAndDegreesBecomeNotes) {
    const Performance performance =
        perform(scoreOf("pattern p F#4,Bb4 . 3 5 | - 3 . -\nsection A\nchords C Am | G\ntune p\norder A"));

    // The two chords split the first bar, so Am rules from 2 s. With its root at key 57, degree 3
    // is 60 and degree 5 is 64, which the tie carries over the bar line to 5 s. Over G, key 55,
    // degree 3 is 59. The last tie follows a rest and adds nothing.
    std::vector<std::tuple<double, double, int>> notes;
    for (const Note& note : performance.notes.at("tune")) notes.emplace_back(note.time.start, note.time.end, note.key);
    const decltype(notes) expected{{0, 0.5, 66}, {0.5, 1, 70}, {2, 3, 60}, {3, 5, 64}, {5, 6, 59}};
    EXPECT_EQ(notes, expected);
}

TEST(Synth, EveryPitchedWaveIsInTune) {
    for (const Wave wave : {Wave::Pulse, Wave::Triangle, Wave::Sine, Wave::Saw}) {
        const Samples second = renderNote({{.wave = wave, .duty = 0.25}}, 69, 1);
        int cycles = 0;
        // Key 69 is A4, 440 Hz. One upward crossing of zero marks a cycle, and the margin of one
        // allows for a cycle cut at either end.
        for (int i = 1; i < SampleRate; ++i) cycles += second[i - 1] < 0 && second[i] >= 0;
        EXPECT_NEAR(cycles, 440, 1);
    }
}

TEST(AudioCompiler, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
    const fs::path root = fs::path(testing::TempDir()) / ("audio_compiler_" + std::to_string(getpid()));
    const Folders folders{root / "sources", root / "output", root / "hashes"};
    const auto compile = [&](const std::string& text) {
        writeFile(folders.sources / "all.sfx", text);
        compileSounds(folders);
    };
    compile("effect same\n sine A4 0.1\neffect changed\n sine A4 0.1\neffect gone\n sine A4 0.1\n");
    // The marker replaces the rendered bytes: if it survives the second run, the file was not
    // rendered again.
    writeFile(folders.output / "same.wav", "old");
    writeFile(folders.output / "changed.wav", "old");

    compile("# A comment changes nothing.\neffect same\n sine A4 0.1\neffect changed\n sine B4 0.1\n");
    EXPECT_EQ(readFile(folders.output / "same.wav"), "old");
    EXPECT_THAT(readFile(folders.output / "changed.wav"), testing::StartsWith("RIFF"));
    EXPECT_FALSE(fs::exists(folders.output / "gone.wav"));
    fs::remove_all(root);
}

}  // namespace
}  // namespace assetc::audio
