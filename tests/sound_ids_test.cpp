// Every effect and track in the sound table is asked for by some part of the game: one that nothing plays is a
// sound that the player never hears. (An id that is asked for but missing from the table does not compile.)
//
// An id counts only where the code names it as a sound: played at once (`PlaySound("id")`, `PlayMusic("id")`) or
// kept under its type (`SoundId("id")`, `MusicId("id")`) in a table that plays it later. A bare literal that
// happens to spell an id, such as a sprite or a screen called "map", proves nothing.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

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

/// Whether `code` names `id` as one of the kind of sound that `play` plays and `type` keeps.
bool isAskedFor(std::string_view code, std::string_view play, std::string_view type, std::string_view id) {
    const std::string quoted = '"' + std::string(id) + '"';
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (std::size_t at = code.find(quoted); at != std::string_view::npos; at = code.find(quoted, at + 1)) {
        std::size_t end = at;
        while (end > 0 && isSpace(code[end - 1])) --end;
        if (end == 0 || (code[end - 1] != '(' && code[end - 1] != '{')) continue;
        --end;
        while (end > 0 && isSpace(code[end - 1])) --end;
        std::size_t begin = end;
        while (begin > 0 && isWordChar(code[begin - 1])) --begin;
        const std::string_view name = code.substr(begin, end - begin);
        if (name == play || name == type) return true;
    }
    return false;
}

TEST(SoundIds, EveryEffectAndTrackIsAskedForSomewhere) {
    const std::string code = gameCode();
    ASSERT_TRUE(isAskedFor(code, "PlaySound", "SoundId", "coin")) << "the scan found none of the game's code";
    std::string unplayed;
    for (const SoundDef& sound : Sounds) {
        if (!isAskedFor(code, "PlaySound", "SoundId", sound.id)) unplayed += std::string(sound.id) + " ";
    }
    for (const MusicDef& track : Tracks) {
        if (!isAskedFor(code, "PlayMusic", "MusicId", track.id)) unplayed += std::string(track.id) + " ";
    }
    EXPECT_EQ(unplayed, "") << "name each as a sound where it is played, e.g. SoundId(\"id\")";
}

TEST(SoundIds, OnlyTypedUsesCount) {
    const std::string code =
        R"(draw("map"); show(Screen{"shop"}); PlayMusic( "boss" ); Kind{.voice = SoundId("cat_red")};)";
    EXPECT_FALSE(isAskedFor(code, "PlayMusic", "MusicId", "map"));
    EXPECT_FALSE(isAskedFor(code, "PlayMusic", "MusicId", "shop"));
    EXPECT_TRUE(isAskedFor(code, "PlayMusic", "MusicId", "boss"));
    EXPECT_TRUE(isAskedFor(code, "PlaySound", "SoundId", "cat_red"));
    EXPECT_FALSE(isAskedFor(code, "PlaySound", "SoundId", "boss")) << "a track played is not an effect played";
}

}  // namespace
