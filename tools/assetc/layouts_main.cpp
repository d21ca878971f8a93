/*
 * Runs a command line whose single command, layouts, is handled by compileLayouts.
 */
#include <array>

#include "assetc/layout/layout_compiler.hpp"

int main(int argc, char** argv) {
    const std::array commands{assetc::Command{"layouts", "SOURCE_FOLDER ASSETS_FOLDER", 2, assetc::compileLayouts}};
    return assetc::runCommandLine(commands, argc, argv);
}
