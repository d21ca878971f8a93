/*
 * Loads the art sources once, looks up two parts by their dotted names in the shared scope, and
 * writes the picture of each as a PNG into the output folder.
 */
#include "assetc/art/icon.hpp"

#include <utility>

#include "assetc/art/library.hpp"
#include "assetc/art/png.hpp"
#include "assetc/common/files.hpp"

namespace assetc::art {

void compileIcon(const std::filesystem::path& source, const std::filesystem::path& output) {
    Library library = Library::load(source);
    for (const auto& [part, file] : {std::pair{"icon.application", "whiskerdash.png"}, {"icon.window", "window.png"}}) {
        Drawing& icon = library.findDrawing(part, library.sharedScope());
        writeFile(output / file, encodePng(library.pictureOf(icon)));
    }
}

}  // namespace assetc::art
