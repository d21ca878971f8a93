/*
 * Prepares one compiled layout for the rules, answers their questions about it and gathers their
 * faults as lines of text. The constructor fills the grid, after which the rules search the
 * symbols, ask for floors and add faults. The symbols are handed out as pointers into the layout,
 * which is held by reference and so must outlive the inspection.
 */
#include "assetc/layout_check/inspection.hpp"

#include <algorithm>
#include <cmath>

#include "assetc/layout/collision_grid.hpp"
#include "levels/scripts_manager.hpp"

namespace assetc {

Inspection::Inspection(const CompiledLayout& layout, int level) : layout(layout), level(level) {
    // Built for its constructor's work on the grid alone, and before the symbols are stamped into
    // that grid.
    const ScriptsManager readsTheBounds(layout.clip, grid);
    stampSymbols(layout.clip.children, grid);
}

Inspection::Symbols Inspection::all(std::initializer_list<std::string_view> classes) const {
    Symbols symbols;
    for (const LayoutSymbol& symbol : layout.clip.children) {
        if (std::ranges::count(classes, symbol.symbolClass) > 0) symbols.push_back(&symbol);
    }
    return symbols;
}

// The search goes on to the end, so a later match replaces an earlier one.
const LayoutSymbol* Inspection::lastMeeting(std::string_view symbolClass, const Rect& area) const {
    const LayoutSymbol* last = nullptr;
    for (const LayoutSymbol* symbol : all(symbolClass)) {
        if (symbol->box().intersects(area)) last = symbol;
    }
    return last;
}

// At y 64 the cell that begins there must be solid or one-way, and the cell holding y 63 must be
// open. Any y that is not a multiple of the tile size is no floor.
bool Inspection::isFloor(Point point) const {
    const TileValue value = grid.getTileValueAt(point);
    return std::fmod(point.y, TileSize) == 0 && (isSolid(value) || value == TileValue::OneWay) &&
           isOpen(grid.getTileValueAt(point - Point{0, 1}));
}

void Inspection::fault(std::string_view reason) {
    faults.push_back(layout.file + ": " + std::string(reason));
}

// The symbol's index is found from its address, so it must be an element of this layout's own
// list. A copy would give a meaningless index into `sources`.
void Inspection::fault(const LayoutSymbol& symbol, std::string_view reason) {
    faults.push_back(layout.sources[&symbol - layout.clip.children.data()] + ": " + symbol.symbolClass + " at " +
                     describe(Point{symbol.x, symbol.y}) + ": " + std::string(reason));
}

}  // namespace assetc
