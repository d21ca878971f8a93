#include "assetc/compilers.hpp"

#include "assetc/art/atlas_packer.hpp"

namespace assetc {

std::vector<Command> compilers() {
    return {
        {"art", "SOURCE OUTPUT", 2, [](const Arguments& folders) { art::compileAtlases(folders[0], folders[1]); }},
    };
}

}  // namespace assetc
