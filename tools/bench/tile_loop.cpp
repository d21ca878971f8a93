// A bare loop of SDL that draws 400 tiles sixty times a second in a 1280x720 window: what the game's cost in the
// window is measured against. It picks its renderer as the game does, and shares nothing else with it.
//
//   tile-loop SECONDS
//
// prints the frames a second, the share of a core used and the resident megabytes, after two seconds of warming up.
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/emulated_opengl.hpp"

namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
constexpr int Tile = 32;
constexpr int Columns = Width / Tile;
constexpr int Tiles = 400;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

double residentMegabytes() {
    long size = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

SDL_Renderer* openRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer && !isEmulatedOpenGl()) return renderer;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// Sixteen tiles of 16 pixels in a row, each a shade of its own with a darker rim.
SDL_Texture* makeTiles(SDL_Renderer* renderer) {
    constexpr int Size = 16;
    std::vector<Uint32> pixels(16 * Size * Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < 16 * Size; ++x) {
            const int tile = x / Size;
            const bool rim = x % Size == 0 || y == 0 || x % Size == Size - 1 || y == Size - 1;
            const Uint32 shade = static_cast<Uint32>(rim ? 40 : 80 + tile * 10);
            pixels[y * 16 * Size + x] = 0xFF000000 | shade << 16 | (shade / 2) << 8 | (255 - shade);
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 16 * Size, Size, 32, 16 * Size * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tile-loop: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("tile-loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height, 0);
    SDL_Renderer* renderer = window ? openRenderer(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "tile-loop: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Texture* tiles = makeTiles(renderer);

    using Clock = std::chrono::steady_clock;
    constexpr auto Period = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    constexpr int WarmUp = 2 * 60;
    const int frames = WarmUp + (seconds - 2) * 60;
    Clock::time_point due = Clock::now(), start;
    double startCpu = 0;
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == WarmUp) {
            start = Clock::now();
            startCpu = cpuSeconds();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int tile = 0; tile < Tiles; ++tile) {
            const SDL_Rect source{(tile + frame / 8) % 16 * 16, 0, 16, 16};
            const SDL_Rect target{tile % Columns * Tile, tile / Columns * Tile, Tile, Tile};
            SDL_RenderCopy(renderer, tiles, &source, &target);
        }
        SDL_RenderPresent(renderer);
        due += Period;
        if (Clock::now() > due + Period) due = Clock::now();
        std::this_thread::sleep_until(due);
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.3f %.4f %.2f\n", (frames - WarmUp) / elapsed, (cpuSeconds() - startCpu) / elapsed,
                residentMegabytes());
    SDL_Quit();
    return EXIT_SUCCESS;
}
