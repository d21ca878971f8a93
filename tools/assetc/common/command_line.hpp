#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assetc {

using Arguments = std::vector<std::string>;

/// One thing that the asset tool can be asked to do. It fails by throwing, and the message is shown as it stands.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t requiredArguments = 0;
    void (*run)(const Arguments&) = nullptr;
};

/// Runs the command that the program's first argument names, and gives the exit code.
int runCommandLine(std::span<const Command> commands, int argc, char** argv);

}  // namespace assetc
