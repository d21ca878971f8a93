/*
 * Cuts a text at each separator.
 */
#include "assetc/common/text.hpp"

namespace assetc {

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one empty piece, so even an empty text gives one.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace assetc
