#include "assetc/art/png.hpp"

#include <stb_image_write.h>

#include <stdexcept>

namespace assetc::art {

std::string encodePng(const Picture& picture) {
    // Flat pixel art packs best, and much faster, without trying PNG's row filters.
    [[maybe_unused]] static const int filter = stbi_write_force_png_filter = 0;

    const Box& box = picture.box;
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, box.width, box.height, sizeof(Colour), picture.rowsOf(box).data(), 0)) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return bytes;
}

}  // namespace assetc::art
