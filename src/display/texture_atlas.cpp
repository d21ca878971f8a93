/*
 * Reads an XML description into two vectors sorted by name, where a place in `names` is also the
 * place in `pictures`. Exact names are found through a hash table of places, and prefixes through
 * a binary search, since names that share a prefix stand together. The frames handed out and the
 * keys of the table point into these vectors, so neither may change after the constructor.
 */
#include "display/texture_atlas.hpp"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

TextureAtlas::TextureAtlas(std::string_view png, std::string_view description) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(description.data(), description.size()); !result) {
        throw std::runtime_error(std::string("unreadable atlas description: ") + result.description());
    }
    // pugixml answers with null nodes and 0 for what is missing, so well-formed XML without this
    // element gives an atlas with no pictures, not an exception.
    const pugi::xml_node root = document.child("atlas");
    bitmap.width = root.attribute("width").as_int();
    bitmap.height = root.attribute("height").as_int();
    bitmap.png = png;

    // The names here are views into `document`; `names` takes copies that outlive it.
    std::vector<std::pair<std::string_view, pugi::xml_node>> entries;
    for (const pugi::xml_node entry : root.children("frame")) {
        entries.emplace_back(entry.attribute("name").value(), entry);
    }
    std::sort(entries.begin(), entries.end());

    for (const auto& [name, entry] : entries) {
        const auto number = [node = entry](const char* attribute) { return node.attribute(attribute).as_int(); };
        names.emplace_back(name);
        // Frames point at the bitmap inside this very atlas, so those of a copied atlas would
        // still refer to the first one.
        pictures.push_back({.bitmap = &bitmap,
                            .cell = {number("x"), number("y"), number("width"), number("height")},
                            .offsetX = number("offsetX"),
                            .offsetY = number("offsetY"),
                            .width = number("canvasWidth"),
                            .height = number("canvasHeight")});
    }
    placeOf.reserve(names.size());
    // Done only once `names` is full: the keys are views of its strings, which move when the
    // vector grows. Of two equal names the first place is kept.
    for (std::size_t place = 0; place < names.size(); ++place) placeOf.emplace(names[place], place);
}

const Frame* TextureAtlas::find(std::string_view name) const {
    const auto found = placeOf.find(name);
    return found == placeOf.end() ? nullptr : &pictures[found->second];
}

const Frame& TextureAtlas::frame(std::string_view name) const {
    if (const Frame* found = find(name)) return *found;
    throw std::runtime_error("no picture is named \"" + std::string(name) + '"');
}

std::span<const Frame> TextureAtlas::frames(std::string_view prefix) const {
    const auto first = std::lower_bound(names.begin(), names.end(), prefix);
    // With walk_1, walk_10, walk_2 and wall, the prefix walk starts at walk_1 and stops at wall.
    // The order is by character, so walk_10 comes before walk_2.
    const auto last = std::find_if(first, names.end(), [&](const auto& name) { return !name.starts_with(prefix); });
    if (first == last) throw std::runtime_error("no picture's name begins with \"" + std::string(prefix) + '"');
    return std::span(pictures).subspan(first - names.begin(), last - first);
}
