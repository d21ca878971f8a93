#include "platform/sdl/sdl_platform.hpp"

#include <sys/stat.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <thread>
#include <utility>

#include "display/stage.hpp"
#include "platform/application.hpp"
#include "platform/file_storage.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_system_font.hpp"
#include "platform/sdl/sdl_window.hpp"

namespace {

/// Without a folder every save fails and says so, and play goes on.
std::filesystem::path preferenceFolder() {
#if defined(__unix__) && !defined(__ANDROID__)
    const std::filesystem::path folder = dataFolder("whiskerdash");
    if (folder.empty()) return "/nonexistent";
    std::error_code failure;  // the first save says what went wrong
    std::filesystem::create_directories(folder.parent_path(), failure);
    ::mkdir(folder.c_str(), 0700);
    return folder;
#else
    const Owned<char, SDL_free> folder(SDL_GetPrefPath(nullptr, "whiskerdash"));
    return folder ? folder.get() : "/nonexistent";
#endif
}

/// The sheets' pixels come and go with the screens that draw them, a few megabytes at a time. Left to itself, the C
/// library serves such blocks from the heap once the first of them is freed, and a freed block amid the heap stays in
/// memory; with pages of its own, each block goes back to the system as soon as it is freed.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

}  // namespace

struct SdlPlatform::Parts {
    void handle(const SDL_Event& event, Application& application);
    void handle(const SDL_WindowEvent& event, Application& application);
    void setActive(bool active, Application& application);

    SdlWindow window{embeddedAssets()};
    SdlDevice device;
    SdlAudio audio{embeddedAssets()};
    FileStorage storage{preferenceFolder()};
    std::unique_ptr<SystemFont> systemFont = makeSdlSystemFont();
    GameServices gameServices;
    Analytics analytics;
    RewardedVideo rewardedVideo;
    Platform interfaces{device, embeddedAssets(), audio, storage, *systemFont, gameServices, analytics, rewardedVideo};
    Stage stage{window.screenSize().width, window.screenSize().height};

    /// Only the loss of focus clears it, so a window that is never given any still runs.
    bool isActive = true;
};

SdlPlatform::SdlPlatform() : parts((keepLargeBlocksApart(), std::make_unique<Parts>())) {}

SdlPlatform::~SdlPlatform() = default;

Platform& SdlPlatform::interfaces() {
    return parts->interfaces;
}

Stage& SdlPlatform::stage() {
    return parts->stage;
}

void SdlPlatform::run(Application& application) {
    FramePacer pacer;
    while (!parts->device.isExiting()) {
        if (!parts->isActive) SDL_WaitEvent(nullptr);

        parts->device.readClock();
        for (SDL_Event event; SDL_PollEvent(&event);) parts->handle(event, application);
        if (!parts->isActive) continue;

        application.update();
        parts->stage.render(parts->window.renderer());
        if (afterFrame) afterFrame();
        std::this_thread::sleep_until(pacer.nextFrameAt(std::chrono::steady_clock::now()));
    }
}

void SdlPlatform::Parts::handle(const SDL_Event& event, Application& application) {
    switch (event.type) {
        case SDL_QUIT: return device.exit();
        case SDL_WINDOWEVENT: return handle(event.window, application);
        case SDL_APP_WILLENTERBACKGROUND: return setActive(false, application);
        case SDL_APP_DIDENTERFOREGROUND: return setActive(true, application);
        case SDL_RENDER_DEVICE_RESET: window.rebuildRenderer(); return stage.contextRestored.emit();
        case SDL_KEYDOWN:
            if (togglesFullScreen(event.key)) return window.toggleFullScreen();
            return deliverInput(event, window, stage);
        default: return deliverInput(event, window, stage);
    }
}

void SdlPlatform::Parts::handle(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: return setActive(false, application);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setActive(true, application);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!isActive) stage.render(window.renderer());
            return;
        default: return;
    }
}

void SdlPlatform::Parts::setActive(bool active, Application& application) {
    if (std::exchange(isActive, active) == active) return;
    if (active) {
        application.activate();
    } else {
        application.deactivate();
    }
}
