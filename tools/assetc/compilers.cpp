#include "assetc/compilers.hpp"

namespace assetc {

std::vector<Command> compilers() {
    return {};
}

}  // namespace assetc
