#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/common/words.hpp"
#include "assetc/layout/pictures.hpp"

namespace assetc {

/// What a tile does in a material. docs/tiles.md shows each.
enum class Role {
    Flat, Fill, Inlay, Shadow, Side, RightSide, Bottom, UnderCorner, Top, Steep, Gentle, Corner, Nook,
    SeamSide, Bevel, UnderBevel
};
inline constexpr int RoleCount = static_cast<int>(Role::UnderBevel) + 1;

/// Something that terrain is made of: how it behaves, and which tiles show it.
struct Material {
    enum class Kind { Solid, Ice, Ledge, Mud, Back };
    /// Each entry is equally likely. An empty one draws nothing.
    using Choices = std::vector<std::optional<SymbolPicture>>;

    Kind kind = Kind::Solid;
    std::array<Choices, RoleCount> tiles;

    const Choices& choices(Role role) const { return tiles[static_cast<int>(role)]; }
    bool has(Role role) const { return !choices(role).empty(); }
    bool isSolid() const { return kind == Kind::Solid || kind == Kind::Ice; }
    /// Materials with the same body meet without a seam.
    bool joins(const Material& other) const;
};

/// All materials, by name.
class Materials {
public:
    /// Reads a .materials file. Throws `std::runtime_error`, with the file and line, at a fault.
    void read(std::string_view text, const std::string& file, const PictureCatalogue& pictures);

    const Material* find(std::string_view name) const;
    std::string names() const;

private:
    Material& begin(const WordLine& line);

    std::map<std::string, Material, std::less<>> materials;
};

}  // namespace assetc
