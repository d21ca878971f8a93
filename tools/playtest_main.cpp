/*
 * Command line for playing routes, drawing levels, random play and benchmarks. main() hands the
 * table of commands to the shared runner; each handler turns its arguments into Options and passes
 * them to the code that does the work. Routes go through a RoutePlayer, which reports failure as
 * text, and run() gathers those results into one exception at the end.
 */
#include <array>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "assetc/common/command_line.hpp"
#include "playtest/bench.hpp"
#include "playtest/fresh_assets.hpp"
#include "playtest/level_picture.hpp"
#include "playtest/monkey.hpp"
#include "playtest/route_player.hpp"

namespace playtest {

namespace {

// Seed 2 with touch and a lateness of 4 gives "seed2-touch-late4"; a lateness of 0 adds nothing.
std::string labelOf(const Options& options) {
    return "seed" + std::to_string(options.seed) + (options.touch ? "-touch" : "") +
           (options.late > 0 ? "-late" + std::to_string(options.late) : "");
}

/// The conditions under which every route must pass.
std::vector<Options> allConditions(const Options& options) {
    // Every entry starts as a copy of the caller's options, so a flag such as touch given on the
    // command line holds in all five. The first three replace the seed with 1, 2 and 3; the last
    // two keep the caller's.
    std::vector<Options> conditions(5, options);
    for (int index = 0; index < 3; ++index) conditions[index].seed = index + 1;
    conditions[3].touch = true;
    conditions[4].late = 4;
    return conditions;
}

bool runRoute(FreshAssets& assets, const Options& options, const std::filesystem::path& file) {
    const std::string name = file.stem().string() + '-' + labelOf(options);
    RoutePlayer player(assets, options, name, std::cout);
    // An empty string means that the route passed; any other text is the reason it failed.
    const std::string failure = player.play(readRoute(file));
    if (failure.empty()) {
        std::cout << "ok " << name << ": " << player.frames() / FramesPerSecond << " s, " << player.visit().hits
                  << " hits\n";
    } else {
        std::cout << "FAILED " << name << "\n  " << failure << "\n  " << player.saveShot("failed") << '\n';
    }
    return failure.empty();
}

void run(const assetc::Arguments& arguments) {
    const Options options = parseOptions(arguments);
    if (options.operands.empty()) throw std::runtime_error("name a route");
    FreshAssets assets;
    int failures = 0;
    for (const std::string& file : options.operands) {
        for (const Options& condition : options.all ? allConditions(options) : std::vector{options}) {
            if (runRoute(assets, condition, file)) continue;
            ++failures;
            // The first condition that fails ends this route, so failures counts routes and not
            // conditions. The remaining routes still run, because the exception is thrown only
            // after the loop.
            break;
        }
    }
    if (failures > 0) throw std::runtime_error("Routes that failed: " + std::to_string(failures));
}

void picture(const assetc::Arguments& arguments) {
    Options options = parseOptions(arguments);
    if (options.operands.size() != 2) throw std::runtime_error("name a level and a file");
    FreshAssets assets;
    if (options.operands[0] == "map") return drawWorldMap(assets, options, options.operands[1]);

    options.level = levelNumberOf(options.operands[0]);
    std::vector<Point> path;
    if (!options.route.empty()) {
        RoutePlayer player(assets, options, "picture", std::cout);
        // The path of a route that fails is the one most worth seeing.
        if (const std::string failure = player.play(readRoute(options.route)); !failure.empty())
            std::cout << failure << '\n';
        // Taken whether the route passed or failed, and stored outside the block because the
        // player ends with it. Without a route the path stays empty.
        path = player.visit().path;
    }
    drawLevel(assets, options, path, options.operands[1]);
}

void monkey(const assetc::Arguments& arguments) {
    const Options options = parseOptions(arguments);
    FreshAssets assets;
    const MonkeyReport report = playMonkey(assets, options);
    const std::string played = options.whole ? "the game" : "level " + std::to_string(options.level);
    // Printed whenever playMonkey() returns, so a failure there has to arrive as an exception.
    std::cout << "ok " << played << ": " << options.frames << " frames in " << report.visits << " visits;";
    for (const auto& [screen, frames] : report.framesOn) std::cout << ' ' << screen << ' ' << frames;
    std::cout << '\n';
}

void bench(const assetc::Arguments& arguments) {
    runBench(parseOptions(arguments), std::cout);
}

void benchWindow(const assetc::Arguments& arguments) {
    runBenchWindow(parseOptions(arguments), std::cout);
}

// Each row names its handler last. Every handler reads its arguments through parseOptions(), so an
// option shown in a usage text must be known there too.
constexpr std::array Commands{
    assetc::Command{
        "run", "ROUTE... [--all] [--seed N] [--late N] [--touch] [--screen WxH] [--lang CODE] [--shots DIR] [--trace]",
        1, run},
    assetc::Command{"picture",
                    "LEVEL|map OUT.png [--crop X,Y,W,H] [--zoom N] [--areas] [--plain] [--route ROUTE] [--revealed N]",
                    2, picture},
    assetc::Command{"monkey", "--level N|--whole [--seed N] [--frames N] [--touch]", 1, monkey},
    assetc::Command{"bench", "[--trace]", 0, bench},
    assetc::Command{"bench-window", "--level N|map", 2, benchWindow},
};

}  // namespace

}  // namespace playtest

int main(int argc, char** argv) {
    return assetc::runCommandLine(playtest::Commands, argc, argv);
}
