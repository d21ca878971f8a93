/*
 * Adds sheet and check to the shared compilers and returns runCommandLine's result as exit status.
 */
#include "assetc/art/contact_sheet.hpp"
#include "assetc/check_command.hpp"
#include "assetc/compilers.hpp"

int main(int argc, char** argv) {
    std::vector<assetc::Command> commands = assetc::compilers();
    // The 2 matches the arguments outside brackets.
    commands.push_back({"sheet", "PATTERN OUT.png [zoom=N] [bg=LETTER] [width=N] [mark=X,Y,W,H] [pack] [trim] [EFFECT]",
                        2, assetc::art::writeContactSheet});
    commands.push_back({"check", "", 0, assetc::checkAssets});
    return assetc::runCommandLine(commands, argc, argv);
}
