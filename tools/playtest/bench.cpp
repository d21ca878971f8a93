#include "playtest/bench.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>

#include "entities/bullets/bullets_manager.hpp"
#include "entities/particles/particles_manager.hpp"
#include "game.hpp"
#include "interfaces/hud.hpp"
#include "levels/backgrounds/backgrounds_manager.hpp"
#include "levels/layout_file.hpp"
#include "levels/level.hpp"
#include "levels/worlds/level_factory.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/gpu_renderer.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "playtest/fresh_assets.hpp"
#include "playtest/session.hpp"
#include "playtest/starting_save.hpp"
#include "services.hpp"
#include "states/level_state.hpp"
#include "states/map_state.hpp"
#include "states/transitions.hpp"
#include "utils.hpp"

namespace {

std::atomic<long> allocations{0};

/// The calls that led to one allocation, innermost first.
struct CallStack {
    static constexpr int Depth = 14;
    std::array<void*, Depth> frames{};
    int depth = 0;
    auto operator<=>(const CallStack&) const = default;
};

/// With `bench --trace`, the allocations of one step are recorded here, without allocating, and kept only if the
/// step turns out to be a steady one that launched nothing.
struct StepTraces {
    bool isOn = false;
    std::array<CallStack, 4096> stacks;
    int count = 0;
    long lost = 0;
};
StepTraces stepTraces;
thread_local bool isTracing = false;

[[maybe_unused]] void recordCallStack() {
    if (!stepTraces.isOn || isTracing) return;
    if (stepTraces.count == static_cast<int>(stepTraces.stacks.size())) {
        ++stepTraces.lost;
        return;
    }
    isTracing = true;
    CallStack& stack = stepTraces.stacks[stepTraces.count++];
    stack.depth = backtrace(stack.frames.data(), CallStack::Depth);
    isTracing = false;
}

}  // namespace

// A sanitizer build keeps its own heap behind every form of new and delete, so there the allocations go uncounted.
#ifndef __SANITIZE_ADDRESS__
// Counted, so that the bench can tell what a frame allocates.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    recordCallStack();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Where this file's own containers let go of memory, the compiler sees what operator new gave reach free() and
// takes it for a mismatch, not knowing that this operator new is malloc underneath.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// The form that returns null instead of throwing must share the same heap, or a checked build sees memory from one
// kind of new reach another kind of delete (a temporary buffer of std::stable_sort takes this way).
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    recordCallStack();
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop
#endif

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FrameMicroseconds = 1e6 / FramesPerSecond;
constexpr int WarmUp = 2 * FramesPerSecond;
constexpr int Measured = 10 * FramesPerSecond;
constexpr int Plays = 3;
constexpr std::uint32_t BenchSeed = 1;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

/// The time that this thread has run, which leaves out the time that other programs had the core.
double threadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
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
    const int first = session.frame();
    for (int frame = 0; frame < 10 * FramesPerSecond && !session.hasLevelBegun(); ++frame) session.step();
    session.platform.press(Key::Right);
    session.afterFrame = [&session, first] {
        keepPlaying(session.platform.stage, session.level(), session.frame() - first);
    };
}

/// Counts allocations by the calls that led to them.
using AllocationSites = std::map<CallStack, long>;

/// Names the function at each address of this program, with addr2line; other libraries are named by file.
std::vector<std::string> namesOf(const std::vector<void*>& addresses) {
    std::vector<std::string> names(addresses.size());
    std::string command = "addr2line -C -f -e " + besideThisProgram("playtest").string();
    std::vector<std::size_t> ours;
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        Dl_info info{};
        if (dladdr(addresses[index], &info) == 0) {
            names[index] = "?";
        } else {
            const auto offset = static_cast<char*>(addresses[index]) - static_cast<char*>(info.dli_fbase) - 1;
            const std::string file = info.dli_fname ? info.dli_fname : "";
            if (file.empty() || std::filesystem::path(file).filename() == "playtest") {
                std::ostringstream hex;
                hex << " 0x" << std::hex << offset;
                command += hex.str();
                ours.push_back(index);
            } else {
                names[index] = std::filesystem::path(file).filename().string() +
                               (info.dli_sname ? std::string(" ") + info.dli_sname : std::string());
            }
        }
    }
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return names;
    std::array<char, 4096> line{};
    for (const std::size_t index : ours) {
        if (!std::fgets(line.data(), line.size(), pipe.get())) break;
        names[index] = line.data();
        names[index].pop_back();
        // The second line is the file, which a build without debugging information does not know.
        if (!std::fgets(line.data(), line.size(), pipe.get())) break;
    }
    return names;
}

bool isAllocator(const std::string& name) {
    return name.starts_with("operator new") || name.find("recordCallStack") != std::string::npos ||
           name.starts_with("std::__new_allocator") || name.starts_with("std::allocator");
}

bool isLibrary(const std::string& name) {
    return name.starts_with("std::") || name.starts_with("void std::") || name.find(".so") != std::string::npos;
}

/// Prints where the most allocations were made, by the first function of the game's own on the way there, then
/// the call stacks that allocated most, leaving out the allocator itself.
void printSites(const AllocationSites& sites, std::ostream& out) {
    std::vector<void*> addresses;
    for (const auto& [stack, count] : sites)
        addresses.insert(addresses.end(), stack.frames.begin(), stack.frames.begin() + stack.depth);
    const std::vector<std::string> names = namesOf(addresses);

    std::map<std::string, long> bySite;
    std::vector<std::pair<long, std::vector<std::string>>> stacks;
    std::size_t next = 0;
    for (const auto& [stack, count] : sites) {
        std::vector<std::string> calls;
        for (int frame = 0; frame < stack.depth; ++frame, ++next) {
            if (calls.empty() && isAllocator(names[next])) continue;
            calls.push_back(names[next]);
        }
        // The function that allocated, and the two that called it.
        std::string site;
        int callers = 0;
        for (auto call = std::ranges::find_if_not(calls, isLibrary); call != calls.end() && callers < 3; ++call) {
            if (isLibrary(*call)) continue;
            site += (callers++ == 0 ? "" : " < ") + call->substr(0, call->find('('));
        }
        bySite[site.empty() ? "?" : site] += count;
        stacks.emplace_back(count, std::move(calls));
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [site, count] : bySite) sorted.emplace_back(count, site);
    std::ranges::sort(sorted, std::greater{});
    out << "allocations in steady steps without a launch, by where they were made:\n";
    for (std::size_t index = 0; index < std::min<std::size_t>(sorted.size(), 30); ++index)
        out << std::setw(8) << sorted[index].first << "  " << sorted[index].second << '\n';

    std::ranges::sort(stacks, std::greater{}, &std::pair<long, std::vector<std::string>>::first);
    for (std::size_t index = 0; index < std::min<std::size_t>(stacks.size(), 15); ++index) {
        out << stacks[index].first << " allocations:\n";
        for (const std::string& call : stacks[index].second) out << "    " << call << '\n';
    }
    if (stepTraces.lost > 0) out << stepTraces.lost << " allocations were not traced: too many in one step\n";
}

struct LevelFigures {
    int number = 0;
    double buildMicroseconds = 0;
    double meanStepMicroseconds = 0;
    double worstStepMicroseconds = 0;
    /// The same on the thread's own clock.
    double worstStepThreadMicroseconds = 0;
    /// The frame of the worst step, counted from the first measured one.
    int worstStepFrame = 0;
    /// The worst step of the first play alone.
    double firstPlayWorstStepMicroseconds = 0;
    /// Whether every play of the level went the same way; if not, its steps are timed by the first play alone.
    bool isRepeatable = true;
    int batches = 0;
    long allocations = 0;
    int launches = 0;
    /// Made in steps that launched no particle and no shot.
    long unexplained = 0;
    /// Of those, made in steps that opened a speech balloon, and the number of those steps.
    long balloonAllocations = 0;
    int balloonsOpened = 0;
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

long balloonsIn(const Level& level) {
    return std::ranges::distance(level.hud->dialogsManager.balloons());
}

int launchesIn(const Level& level) {
    return level.particlesManager->launched() + level.topParticlesManager->launched() +
           level.backgroundsManager->background.particles().launched() + level.bulletsManager->launched();
}

/// What one step of a level cost, and whether it counts towards the steady loop.
struct StepCost {
    bool isPlay = false;  ///< Not a step that ended the level.
    double microseconds = 0;
    double threadMicroseconds = 0;
    int launched = 0;
};

/// Plays the level from its start, and times every step after the warm-up.
std::vector<StepCost> playLevel(Session& session, LevelFigures& figures, AllocationSites* sites) {
    Utils.Slot = GameSlot{};
    // Every play of a level goes the same way, so that its steps can be set side by side.
    session.platform.device.seed(BenchSeed);
    Utils.random = Random(BenchSeed);
    const auto start = Clock::now();
    session.enterLevel(figures.number);
    figures.buildMicroseconds = microsecondsSince(start);
    beginRunning(session);
    session.platform.step(session.game(), WarmUp);

    std::vector<StepCost> costs(Measured);
    for (StepCost& cost : costs) {
        const Level* level = session.level();
        const int launchedBefore = level ? launchesIn(*level) : 0;
        const long balloonsBefore = level ? balloonsIn(*level) : 0;
        const int writesBefore = session.platform.storage.writes;
        const long allocatedBefore = allocations.load();
        stepTraces.count = 0;
        stepTraces.isOn = sites != nullptr;
        const auto stepStart = Clock::now();
        const double threadStart = threadMicroseconds();
        session.step();
        cost.microseconds = microsecondsSince(stepStart);
        cost.threadMicroseconds = threadMicroseconds() - threadStart;
        stepTraces.isOn = false;
        const long allocated = allocations.load() - allocatedBefore;
        // A step that ends the level and builds another is timed as a build.
        if (!level || session.level() != level) continue;
        cost.isPlay = true;

        // Nor is saving the game, a cutscene or a panel a step of the steady loop.
        if (session.platform.storage.writes != writesBefore || level->isInputBlocked() || Utils.isPanelOn()) {
            figures.eventAllocations += allocated;
            continue;
        }
        cost.launched = launchesIn(*level) - launchedBefore;
        figures.allocations += allocated;
        figures.launches += cost.launched;
        if (cost.launched != 0) continue;
        figures.unexplained += allocated;
        if (balloonsIn(*level) > balloonsBefore) {
            figures.balloonAllocations += allocated;
            ++figures.balloonsOpened;
        }
        if (sites) {
            for (int index = 0; index < stepTraces.count; ++index) ++(*sites)[stepTraces.stacks[index]];
        }
    }
    return costs;
}

/// Whether two plays of a level went the same way, step by step.
bool isSamePlay(const std::vector<StepCost>& first, const std::vector<StepCost>& second) {
    return std::ranges::equal(first, second, [](const StepCost& one, const StepCost& other) {
        return one.isPlay == other.isPlay && one.launched == other.launched;
    });
}

LevelFigures measureLevel(Session& session, BatchCounter& counter, int number, AllocationSites* sites) {
    // The allocations and the build are those of the first play, which finds the level as a player does.
    LevelFigures figures{.number = number};
    std::vector<StepCost> costs = playLevel(session, figures, sites);
    // Drawn after the steps are timed: drawing in software leaves the caches cold for the next step.
    figures.batches = counter.batchesOf(session.platform.stage);
    for (const StepCost& cost : costs) {
        if (cost.isPlay)
            figures.firstPlayWorstStepMicroseconds =
                std::max(figures.firstPlayWorstStepMicroseconds, cost.microseconds);
    }

    // Each step is timed by its quickest play: what the machine spent on other work now and then is not the game's.
    for (int play = 1; play < Plays; ++play) {
        LevelFigures again{.number = number};
        const std::vector<StepCost> costsAgain = playLevel(session, again, nullptr);
        if (!isSamePlay(costs, costsAgain)) {
            figures.isRepeatable = false;
            break;
        }
        for (std::size_t step = 0; step < costs.size(); ++step) {
            costs[step].microseconds = std::min(costs[step].microseconds, costsAgain[step].microseconds);
            costs[step].threadMicroseconds =
                std::min(costs[step].threadMicroseconds, costsAgain[step].threadMicroseconds);
        }
    }

    double total = 0;
    int steps = 0;
    for (std::size_t step = 0; step < costs.size(); ++step) {
        const StepCost& cost = costs[step];
        if (!cost.isPlay) continue;
        total += cost.microseconds;
        ++steps;
        figures.worstStepThreadMicroseconds = std::max(figures.worstStepThreadMicroseconds, cost.threadMicroseconds);
        if (cost.microseconds > figures.worstStepMicroseconds) {
            figures.worstStepMicroseconds = cost.microseconds;
            figures.worstStepFrame = static_cast<int>(step);
        }
    }
    figures.meanStepMicroseconds = total / std::max(steps, 1);
    return figures;
}

/// Gives the number of the busiest level.
int benchHeadless(bool traces, std::ostream& out) {
    FreshAssets assets("/nonexistent");
    Options options;
    Session session(assets, options);
    // The recorder of what would be heard is the bench's, not the game's, and is kept out of the count.
    session.platform.audio.effects.reserve(1 << 16);
    BatchCounter counter(DesktopScreen);
    AllocationSites sites;
    if (traces) {
        // The first backtrace loads what it needs.
        std::array<void*, 1> frame{};
        backtrace(frame.data(), 1);
    }

    std::vector<LevelFigures> levels;
    for (int number = 1; number <= LevelCount; ++number) {
        // Levels that are not drawn yet have no layout.
        if (isRealLevel(number) && assets.assets().find(layoutPath(layoutNameOf(number))))
            levels.push_back(measureLevel(session, counter, number, traces ? &sites : nullptr));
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
        << FrameMicroseconds / 300 << " us); " << byStep->worstStepThreadMicroseconds
        << " us at worst on the thread's own clock; each step by the quickest of " << Plays
        << " plays, where the first alone had " << byStep->firstPlayWorstStepMicroseconds << " us at worst\n";
    out << "building a level: " << byBuild->buildMicroseconds / 1000 << " ms at worst (level " << byBuild->number
        << "), " << allBuilds / 1000 / levels.size() << " ms on average (want at most 20 ms)\n";
    out << "draw batches in a frame of play: " << byBatches->batches << " at most (level " << byBatches->number
        << ") (want at most 12)\n";
    long allocated = 0, unexplained = 0, events = 0, inBalloons = 0;
    int launches = 0, balloons = 0;
    for (const LevelFigures& level : levels) {
        allocated += level.allocations;
        events += level.eventAllocations;
        launches += level.launches;
        unexplained += level.unexplained;
        inBalloons += level.balloonAllocations;
        balloons += level.balloonsOpened;
    }
#ifdef __SANITIZE_ADDRESS__
    out << "allocations are not counted in a sanitizer build\n";
#endif
    out << "allocations in the steady steps of each level: " << allocated << ", for " << launches
        << " new particles and shots; " << unexplained << " in steps that launched none (want 0), " << inBalloons
        << " of them in the " << balloons << " steps that opened a speech balloon; " << events
        << " more in cutscenes, panels and saves\n";
    const int busiest = byStep->number;
    out << "levels by step cost:";
    std::ranges::sort(levels, std::greater{}, &LevelFigures::meanStepMicroseconds);
    for (std::size_t index = 0; index < std::min<std::size_t>(levels.size(), 5); ++index)
        out << ' ' << levels[index].number << ':' << levels[index].meanStepMicroseconds << "us/"
            << levels[index].batches << 'b';
    out << '\n';
    std::ranges::sort(levels, std::greater{}, &LevelFigures::worstStepMicroseconds);
    out << "worst steps (level, measured frame):";
    for (std::size_t index = 0; index < std::min<std::size_t>(levels.size(), 6); ++index)
        out << ' ' << levels[index].number << '/' << levels[index].worstStepFrame << ' '
            << levels[index].worstStepMicroseconds << "us";
    out << '\n';
    for (const LevelFigures& level : levels) {
        if (!level.isRepeatable)
            out << "level " << level.number << " went another way when played again: its steps are timed by one play\n";
    }
    if (traces) printSites(sites, out);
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
    if (std::fscanf(pipe.get(), "%lf %lf %lf", &figures.stepsPerSecond, &figures.cpuSeconds, &figures.megabytes) != 3)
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
            // The first game goes before the next is made: a game gives back the root that it found, and one that
            // went last would leave none for the panels.
            runner.game.reset();
            if (level == WorldMapLevel) {
                // The whole world open, with everything that stands on it.
                Utils.Slot.levelSeqUnlocked = {};
                revealUpTo(LevelCount, Utils.Slot);
                runner.game = std::make_unique<Game>(newScreen<MapState>());
                isRunning = true;
                return;
            }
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
    out << "window 1280x720, " << (level == WorldMapLevel ? "world map" : "level " + std::to_string(level)) << ": "
        << game.stepsPerSecond
        << " steps a second (want 60 within 1 %)\n";
    out << "CPU: " << game.cpuSeconds * 100 << " % of a core, against " << bare.cpuSeconds * 100
        << " % for a bare loop drawing 400 tiles at " << bare.stepsPerSecond
        << " frames a second: " << game.cpuSeconds / bare.cpuSeconds << " times (want at most 1.5)\n";
    out << "memory: " << game.megabytes << " MB resident, against " << bare.megabytes
        << " MB: " << game.megabytes - bare.megabytes << " MB more (want at most 50)\n";
}

}  // namespace

void runBench(const Options& options, std::ostream& out) {
    const auto size = std::filesystem::file_size(besideThisProgram("whiskerdash"));
    out << std::fixed << std::setprecision(1) << "executable: " << size / (1024.0 * 1024.0)
        << " MB (want at most 25)\n";
    const int busiest = benchHeadless(options.trace, out);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        out << "no display: the window is not measured\n";
        return;
    }
    // In a process of its own, so that the first frame is timed from the start of a program that has done nothing else.
    out.flush();
    const std::string command =
        besideThisProgram("playtest").string() + " bench-window --level " + std::to_string(busiest);
    if (std::system(command.c_str()) != 0) throw std::runtime_error(command + " failed");
}

void runBenchWindow(const Options& options, std::ostream& out) {
    benchWindow(options.level, out);
}

}  // namespace playtest
