/*
 * Reads and writes whole files as plain bytes and lists files by extension; failures are thrown as
 * exceptions.
 */
#include "assetc/common/files.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetc {

namespace fs = std::filesystem;

// An empty file gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (fs::is_regular_file(path) && readFile(path) == bytes) return;
    // A bare file name has no parent folder to make.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed here, because an error while the destructor closes the file would go unnoticed.
    if (!(file << bytes).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // Folders are walked in no fixed order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace assetc
