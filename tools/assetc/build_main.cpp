/*
 * Lets runCommandLine pick from compilers() and returns its exit code.
 */
#include "assetc/compilers.hpp"

int main(int argc, char** argv) {
    return assetc::runCommandLine(assetc::compilers(), argc, argv);
}
