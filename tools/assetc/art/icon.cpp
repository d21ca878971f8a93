#include "assetc/art/icon.hpp"

#include "assetc/art/library.hpp"
#include "assetc/art/png.hpp"
#include "assetc/common/files.hpp"

namespace assetc::art {

void compileIcon(const std::filesystem::path& source, const std::filesystem::path& output) {
    Library library = Library::load(source);
    Drawing& icon = library.findDrawing("icon.application", library.sharedScope());
    writeFile(output / "whiskerdash.png", encodePng(library.pictureOf(icon)));
}

}  // namespace assetc::art
