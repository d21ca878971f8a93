/*
 * Finds the command named by the first argument, runs it with the rest, and turns the outcome into
 * an exit code: 0 for success, 1 for an exception, 2 for wrong usage.
 */
#include "assetc/common/command_line.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>

namespace assetc {

int runCommandLine(std::span<const Command> commands, int argc, char** argv) {
    const std::string_view name = argc > 1 ? argv[1] : "";
    // The minimum keeps the start from passing the end when no command is given.
    const Arguments arguments(argv + std::min(argc, 2), argv + argc);
    const auto command = std::ranges::find(commands, name, &Command::name);
    // The end is tested first, as there is no command to ask for its argument count.
    if (command == commands.end() || arguments.size() < command->requiredArguments) {
        std::cerr << "usage:\n";
        const std::string program = std::filesystem::path(argv[0]).filename();
        for (const Command& known : commands)
            std::cerr << "  " << program << ' ' << known.name << ' ' << known.usage << '\n';
        return 2;
    }
    try {
        command->run(arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace assetc
