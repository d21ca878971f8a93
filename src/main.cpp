/*
 * Builds the platform, then the services on top of it, then the game, and destroys them in
 * reverse; a standard exception is reported and gives a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "game.hpp"
#include "platform/report.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "services.hpp"

int main() {
    try {
        SdlPlatform platform;
        const Services services(platform.interfaces(), platform.stage());
        Game game;
        platform.run(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        report(error.what());
        return EXIT_FAILURE;
    }
}
