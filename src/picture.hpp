#pragma once

#include <cstddef>
#include <string_view>

struct Frame;

enum class Atlas { Sprites, Hud, Intro, Intro2, Background, Map };

/// A still picture by name. Write it as a literal, such as `"whiteQuad"_hud`: `assetc check` finds those in the source
/// and fails the build if one is not drawn.
struct Picture {
    Atlas atlas = Atlas::Sprites;
    std::string_view name;

    const Frame& frame() const;
    operator const Frame&() const { return frame(); }
};

constexpr Picture operator""_sprites(const char* name, std::size_t length) {
    return {Atlas::Sprites, {name, length}};
}
constexpr Picture operator""_hud(const char* name, std::size_t length) {
    return {Atlas::Hud, {name, length}};
}
constexpr Picture operator""_intro(const char* name, std::size_t length) {
    return {Atlas::Intro, {name, length}};
}
constexpr Picture operator""_intro2(const char* name, std::size_t length) {
    return {Atlas::Intro2, {name, length}};
}
constexpr Picture operator""_background(const char* name, std::size_t length) {
    return {Atlas::Background, {name, length}};
}
constexpr Picture operator""_map(const char* name, std::size_t length) {
    return {Atlas::Map, {name, length}};
}
