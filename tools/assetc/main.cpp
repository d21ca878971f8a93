#include "assetc/compilers.hpp"

int main(int argc, char** argv) {
    std::vector<assetc::Command> commands = assetc::compilers();
    return assetc::runCommandLine(commands, argc, argv);
}
