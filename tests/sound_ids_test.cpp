// Every effect and track in the sound table is asked for by some part of the game: one that nothing plays is a
// sound that the player never hears. (An id that is asked for but missing from the table does not compile.)

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assetc/common/files.hpp"
#include "sound_ids.hpp"

namespace {

namespace fs = std::filesystem;

/// The game's code as one text, with the sound table itself left out.
std::string gameCode() {
    const fs::path source = fs::path(ASSETS_SOURCE_DIR).parent_path() / "src";
    std::string code;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path& path = entry.path();
        if (path.filename() == "sound_ids.hpp" || (path.extension() != ".cpp" && path.extension() != ".hpp")) continue;
        code += assetc::readFile(path);
    }
    return code;
}

TEST(SoundIds, EveryEffectAndTrackIsAskedForSomewhere) {
    const std::string code = gameCode();
    ASSERT_NE(code.find("PlaySound("), std::string::npos) << "the scan found none of the game's code";
    std::string unplayed;
    const auto check = [&](std::string_view id) {
        if (code.find('"' + std::string(id) + '"') == std::string::npos) unplayed += std::string(id) + " ";
    };
    for (const SoundDef& sound : Sounds) check(sound.id);
    for (const MusicDef& track : Tracks) check(track.id);
    EXPECT_EQ(unplayed, "");
}

}  // namespace
