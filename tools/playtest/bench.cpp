#include "playtest/bench.hpp"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game.hpp"
#include "levels/backgrounds/backgrounds_manager.hpp"
#include "levels/layout_file.hpp"
#include "levels/level.hpp"
#include "levels/worlds/level_factory.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/gpu_renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "playtest/fresh_assets.hpp"
#include "playtest/session.hpp"
#include "services.hpp"
#include "states/level_state.hpp"
#include "states/transitions.hpp"
#include "utils.hpp"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counted, so that the bench can tell what a frame allocates.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
// The buffers of a stable sort come from the non-throwing form, which must pair with the deletes above.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FrameMicroseconds = 1e6 / FramesPerSecond;
constexpr int WarmUp = 2 * FramesPerSecond;
constexpr int Measured = 10 * FramesPerSecond;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Seconds since this process began.
double secondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    // The start is the 22nd field, and the state after the name is the 3rd.
    for (int index = 3; index < 22; ++index) fields >> field;
    long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

std::filesystem::path besideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// Taps through the balloons of a cutscene, as a player would, and otherwise holds the right side afresh now and
/// then, so that play goes on.
void keepPlaying(Stage& stage, const Level* level, int frame) {
    if (!level || frame % 30 != 0) return;
    if (level->isInputBlocked()) {
        const Point middle{stage.stageWidth / 2.0, stage.stageHeight / 2.0};
        stage.dispatchTouch(0, TouchPhase::Began, middle);
        stage.dispatchTouch(0, TouchPhase::Ended, middle);
    } else if (frame % 120 == 0) {
        stage.keyUp.emit(Key::Right);
        stage.keyDown.emit(Key::Right);
    }
}

/// Waits for the cat to walk in, and holds the right side: a player mostly runs on.
void beginRunning(Session& session) {
    for (int frame = 0; frame < 10 * FramesPerSecond && !session.hasLevelBegun(); ++frame) session.step();
    session.platform.press(Key::Right);
    session.afterFrame = [&session] {
        keepPlaying(session.platform.stage, session.level(), session.frame());
    };
}

struct LevelFigures {
    int number = 0;
    double buildMicroseconds = 0;
    double meanStepMicroseconds = 0;
    double worstStepMicroseconds = 0;
    int batches = 0;
    long allocations = 0;
    int launches = 0;
    /// Made in steps that launched no particle and no shot.
    long unexplained = 0;
    /// Made in steps that saved, or in cutscenes and panels.
    long eventAllocations = 0;
};

/// Draws with the renderer that batches for a graphics card, on a software target of the window's size.
class BatchCounter {
public:
    explicit BatchCounter(ScreenSize screen) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 0, SDL_PIXELFORMAT_RGB888));
        renderer = std::make_unique<GpuRenderer>(OwnedRenderer(SDL_CreateSoftwareRenderer(surface.get())), screen);
    }

    int batchesOf(const Stage& stage) {
        const int before = renderer->batchesSent();
        stage.render(*renderer);
        return renderer->batchesSent() - before;
    }

private:
    OwnedSurface surface;
    std::unique_ptr<GpuRenderer> renderer;
};

int launchesIn(const Level& level) {
    return level.particlesManager->launched() + level.topParticlesManager->launched() +
           level.backgroundsManager->background.particles().launched() + level.bulletsManager->launched();
}

LevelFigures measureLevel(Session& session, BatchCounter& counter, int number) {
    LevelFigures figures{.number = number};
    Utils.Slot = GameSlot{};
    const auto start = Clock::now();
    session.enterLevel(number);
    figures.buildMicroseconds = microsecondsSince(start);
    beginRunning(session);

    session.platform.step(session.game(), WarmUp);
    figures.batches = counter.batchesOf(session.platform.stage);
    double total = 0;
    int steps = 0;
    for (int frame = 0; frame < Measured; ++frame) {
        const Level* level = session.level();
        const int launchedBefore = level ? launchesIn(*level) : 0;
        const int writesBefore = session.platform.storage.writes;
        const long allocatedBefore = allocations.load();
        const auto stepStart = Clock::now();
        session.step();
        const double step = microsecondsSince(stepStart);
        const long allocated = allocations.load() - allocatedBefore;
        // A step that ends the level and builds another is timed as a build.
        if (!level || session.level() != level) continue;
        total += step;
        ++steps;
        figures.worstStepMicroseconds = std::max(figures.worstStepMicroseconds, step);

        // Nor is saving the game, a cutscene or a panel a step of the steady loop.
        if (session.platform.storage.writes != writesBefore || level->isInputBlocked() || Utils.isPanelOn()) {
            figures.eventAllocations += allocated;
            continue;
        }
        const int launched = launchesIn(*level) - launchedBefore;
        figures.allocations += allocated;
        figures.launches += launched;
        if (launched == 0) figures.unexplained += allocated;
    }
    figures.meanStepMicroseconds = total / std::max(steps, 1);
    return figures;
}

/// Gives the number of the busiest level.
int benchHeadless(std::ostream& out) {
    FreshAssets assets("/nonexistent");
    Options options;
    Session session(assets, options);
    // The recorder of what would be heard is the bench's, not the game's, and is kept out of the count.
    session.platform.audio.effects.reserve(1 << 16);
    BatchCounter counter(DesktopScreen);

    std::vector<LevelFigures> levels;
    for (int number = 1; number <= LevelCount; ++number) {
        // Levels that are not drawn yet have no layout.
        if (isRealLevel(number) && assets.assets().find(layoutPath(layoutNameOf(number))))
            levels.push_back(measureLevel(session, counter, number));
    }
    out << "levels measured: " << levels.size() << '\n';
    const auto byBuild = std::ranges::max_element(levels, {}, &LevelFigures::buildMicroseconds);
    const auto byStep = std::ranges::max_element(levels, {}, &LevelFigures::meanStepMicroseconds);
    const auto byBatches = std::ranges::max_element(levels, {}, &LevelFigures::batches);
    double allBuilds = 0;
    for (const LevelFigures& level : levels) allBuilds += level.buildMicroseconds;

    out << std::fixed << std::setprecision(1);
    out << "step of the busiest level (" << byStep->number << "), without drawing: " << byStep->meanStepMicroseconds
        << " us on average, " << byStep->worstStepMicroseconds << " us at worst (want at most "
        << FrameMicroseconds / 300 << " us)\n";
    out << "building a level: " << byBuild->buildMicroseconds / 1000 << " ms at worst (level " << byBuild->number
        << "), " << allBuilds / 1000 / levels.size() << " ms on average (want at most 20 ms)\n";
    out << "draw batches in a frame of play: " << byBatches->batches << " at most (level " << byBatches->number
        << ") (want at most 12)\n";
    long allocated = 0, unexplained = 0, events = 0;
    int launches = 0;
    for (const LevelFigures& level : levels) {
        allocated += level.allocations;
        events += level.eventAllocations;
        launches += level.launches;
        unexplained += level.unexplained;
    }
    out << "allocations in the steady steps of each level: " << allocated << ", for " << launches
        << " new particles and shots; " << unexplained << " in steps that launched none (want 0); " << events << " more in cutscenes, panels and saves\n";
    const int busiest = byStep->number;
    out << "levels by step cost:";
    std::ranges::sort(levels, std::greater{}, &LevelFigures::meanStepMicroseconds);
    for (std::size_t index = 0; index < std::min<std::size_t>(levels.size(), 5); ++index)
        out << ' ' << levels[index].number << ':' << levels[index].meanStepMicroseconds << "us/"
            << levels[index].batches << 'b';
    out << '\n';
    return busiest;
}

/// Steps and draws whatever game it holds.
struct Runner : Application {
    void update() override {
        ++frames;
        game->update();
    }
    void deactivate() override { game->deactivate(); }
    void activate() override { game->activate(); }

    std::unique_ptr<Game> game;
    int frames = 0;
};

struct WindowFigures {
    double stepsPerSecond = 0;
    double cpuSeconds = 0;
    double megabytes = 0;
};

WindowFigures readReference(int seconds) {
    const std::string command = besideThisProgram("tile-loop").string() + ' ' + std::to_string(seconds);
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot start " + command);
    WindowFigures figures;
    if (std::fscanf(pipe.get(), "%lf %lf %lf", &figures.stepsPerSecond, &figures.cpuSeconds, &figures.megabytes) !=
        3)
        throw std::runtime_error(command + " told nothing");
    return figures;
}

void benchWindow(int level, std::ostream& out) {
    SdlPlatform platform;
    const Services services(platform.interfaces(), platform.stage());
    Runner runner;
    runner.game = std::make_unique<Game>();
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) SDL_SetWindowSize(window, 1280, 720);
    }

    double firstFrame = 0, startCpu = 0;
    bool isRunning = false;
    Clock::time_point start;
    WindowFigures game;
    platform.afterFrame = [&] {
        if (runner.frames == 1) {
            firstFrame = secondsSinceStart();
            Utils.CurrentLevel = level;
            Utils.Slot.levelSeqUnlocked[level - 1] = Utils.Slot.levelUnlocked[level - 1] = true;
            runner.game = std::make_unique<Game>(newScreen<LevelState>());
        } else if (!isRunning && Utils.GetLevelTimeSeconds() >= 0) {
            // The cat has walked in.
            isRunning = true;
            platform.stage().keyDown.emit(Key::Right);
        } else if (const LevelState* host = runner.game->screen<LevelState>()) {
            keepPlaying(platform.stage(), &host->level(), runner.frames);
        }
        if (runner.frames == 1 + WarmUp) {
            start = Clock::now();
            startCpu = cpuSeconds();
        } else if (runner.frames == 1 + WarmUp + Measured) {
            const double seconds = microsecondsSince(start) / 1e6;
            game = {Measured / seconds, (cpuSeconds() - startCpu) / seconds, residentMegabytes()};
            platform.interfaces().device.exit();
        }
    };
    platform.run(runner);

    const WindowFigures bare = readReference(Measured / FramesPerSecond + 2);
    out << std::fixed << std::setprecision(2);
    out << "first frame: " << firstFrame << " s after the start (want at most 0.3 s)\n";
    out << "window 1280x720, level " << level << ": " << game.stepsPerSecond << " steps a second (want 60 within 1 %)\n";
    out << "CPU: " << game.cpuSeconds * 100 << " % of a core, against " << bare.cpuSeconds * 100
        << " % for a bare loop drawing 400 tiles at " << bare.stepsPerSecond << " frames a second: "
        << game.cpuSeconds / bare.cpuSeconds << " times (want at most 1.5)\n";
    out << "memory: " << game.megabytes << " MB resident, against " << bare.megabytes << " MB: "
        << game.megabytes - bare.megabytes << " MB more (want at most 50)\n";
}

}  // namespace

void runBench(const Options& /*options*/, std::ostream& out) {
    const auto size = std::filesystem::file_size(besideThisProgram("whiskerdash"));
    out << std::fixed << std::setprecision(1) << "executable: " << size / (1024.0 * 1024.0)
        << " MB (want at most 25)\n";
    const int busiest = benchHeadless(out);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        out << "no display: the window is not measured\n";
        return;
    }
    // In a process of its own, so that the first frame is timed from the start of a program that has done nothing else.
    out.flush();
    const std::string command = besideThisProgram("playtest").string() + " bench-window --level " +
                                std::to_string(busiest);
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

void runBenchWindow(const Options& options, std::ostream& out) {
    benchWindow(options.level, out);
}

}  // namespace playtest
