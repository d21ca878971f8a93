/*
 * Parses the text of materials into a map by name. A `material` line opens an entry, and the role
 * lines below it fill the lists of choices of that entry until the next `material` line. Words
 * become enum values by their position in the name tables, and faults are raised through the line
 * that they occur in.
 */
#include "assetc/layout/materials.hpp"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace assetc {

namespace {

// An index into these tables is cast to the enum, so the names must keep the order of
// Material::Kind and of Role. A role added without a name would compile and leave an empty entry
// at the end.
constexpr std::array<std::string_view, 5> KindNames{"solid", "ice", "ledge", "mud", "back"};
constexpr std::array<std::string_view, RoleCount> RoleNames{"flat",       "fill",   "inlay",        "shadow", "side",
                                                            "right-side", "bottom", "under-corner", "top",    "steep",
                                                            "gentle",     "corner", "nook",         "seam-side",
                                                            "bevel",      "under-bevel"};

int indexOf(const std::string& word, std::span<const std::string_view> names, const WordLine& line) {
    const auto found = std::ranges::find(names, word);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string reason = '"' + word + "\" is none of:";
    for (const std::string_view name : names) reason.append(" ").append(name);
    line.fail(reason);
}

// An empty result stands for "-", a choice that draws nothing. An unknown name fails instead, and
// an error from the catalogue is raised again through `line`, since the catalogue does not know
// the place.
std::optional<SymbolPicture> readTile(const std::string& name, const WordLine& line, const PictureCatalogue& pictures) {
    if (name == "-") return std::nullopt;
    try {
        if (auto picture = pictures.find(name)) return picture;
    } catch (const std::runtime_error& error) {
        line.fail(error.what());
    }
    line.fail(name + " is no tile");
}

/// Reads "role Tile Tile*3 -*8".
void readRole(const WordLine& line, const PictureCatalogue& pictures, Material& material) {
    Material::Choices& choices = material.tiles[indexOf(line.words[0], RoleNames, line)];
    // A role line replaces what `like` copied or an earlier line set; the choices do not add up.
    choices.clear();
    for (const std::string& word : std::span(line.words).subspan(1)) {
        const auto star = word.find('*');
        // A weight becomes that many equal entries: "Tile*3 -*8" makes 11, of which 8 draw
        // nothing. Without a star the weight is 1, and `substr` below takes the whole word.
        const auto weight = star == word.npos ? 1.0 : parseNumber(word.substr(star + 1));
        if (!weight || *weight < 1 || *weight > 1000) line.fail(word + ": a weight runs from 1 to 1000");
        const auto tile = readTile(word.substr(0, star), line, pictures);
        if (tile && material.kind == Material::Kind::Back && !tile->isBehindActors) {
            line.fail(tile->symbolClass + " is a front tile: in a back material it would hide the cat");
        }
        choices.insert(choices.end(), static_cast<std::size_t>(*weight), tile);
    }
}

// The first tile that draws something, looked for in Flat, then Fill, then Top, names the body.
// Two materials that have no such tile compare as equal, and so join.
std::string_view bodyOf(const Material& material) {
    for (const Role role : {Role::Flat, Role::Fill, Role::Top}) {
        for (const auto& tile : material.choices(role)) {
            if (tile) return tile->symbolClass;
        }
    }
    return {};
}

}  // namespace

bool Material::joins(const Material& other) const {
    return bodyOf(*this) == bodyOf(other);
}

void Materials::read(std::string_view text, const std::string& file, const PictureCatalogue& pictures) {
    Material* material = nullptr;
    for (const WordLine& line : splitLines(text, file)) {
        if (line.words[0] == "material") {
            material = &begin(line);
        } else if (material) {
            readRole(line, pictures, *material);
        } else {
            line.fail("expected: material NAME KIND");
        }
    }
}

Material& Materials::begin(const WordLine& line) {
    const auto& words = line.words;
    const bool hasModel = words.size() == 5 && words[3] == "like";
    if (words.size() != 3 && !hasModel) line.fail("expected: material NAME KIND [like OTHER]");
    if (find(words[1])) line.fail("there is already a material " + words[1]);
    if (hasModel && !find(words[4])) line.fail("no material " + words[4] + " has come before");

    // `like` makes a copy, so later role lines change only the new material. The kind is copied
    // too, but the line below overwrites it with the one that every `material` line has to give.
    Material& material = materials[words[1]] = hasModel ? *find(words[4]) : Material{};
    material.kind = static_cast<Material::Kind>(indexOf(words[2], KindNames, line));
    return material;
}

const Material* Materials::find(std::string_view name) const {
    const auto found = materials.find(name);
    return found == materials.end() ? nullptr : &found->second;
}

std::string Materials::names() const {
    // "air" is listed by hand, since maps may use it although no material is stored under that
    // name.
    std::string list = "air";
    for (const auto& [name, material] : materials) list += ", " + name;
    return list;
}

}  // namespace assetc
