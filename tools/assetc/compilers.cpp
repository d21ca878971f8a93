/*
 * Builds the table that ties each command word to its usage text, its number of folders and the
 * lambda that runs it. The lambdas index `folders` without a check, so that number must cover the
 * highest index they use.
 */
#include "assetc/compilers.hpp"

#include "assetc/art/atlas_packer.hpp"
#include "assetc/art/icon.hpp"
#include "assetc/audio/audio_compiler.hpp"

namespace assetc {

std::vector<Command> compilers() {
    return {
        {"art", "SOURCE OUTPUT", 2, [](const Arguments& folders) { art::compileAtlases(folders[0], folders[1]); }},
        {"sounds", "SOURCE OUTPUT HASHES", 3,
         [](const Arguments& folders) {
             audio::compileSounds({folders[0], folders[1], folders[2]});
         }},
        {"music", "SOURCE OUTPUT HASHES", 3,
         [](const Arguments& folders) {
             audio::compileMusic({folders[0], folders[1], folders[2]});
         }},
        {"icon", "SOURCE OUTPUT", 2, [](const Arguments& folders) { art::compileIcon(folders[0], folders[1]); }},
    };
}

}  // namespace assetc
