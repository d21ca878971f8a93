/*
 * Answers from the system when asked, except for the time, which stays at the last `readClock`
 * until the next one. Exiting only sets a flag, which the main loop polls.
 */
#include "platform/sdl/sdl_device.hpp"

#include <ctime>

#include "platform/deployment.hpp"
#include "platform/report.hpp"
#include "platform/sdl/sdl_handles.hpp"

void SdlDevice::readClock() {
    // Counted from 1, so that a reading is never 0, and on the steady clock, which does not jump
    // when the system's time is set.
    clockReading = 1 + (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);
}

Edition SdlDevice::edition() const {
    return deployment().edition;
}

std::string SdlDevice::locale() const {
    const Owned<SDL_Locale, SDL_free> first(SDL_GetPreferredLocales());
    // An empty list is one whose first entry has no language.
    if (!first || !first->language) return "en";
    // "en" with the country "GB" gives "en-GB"; without a country it stays "en".
    return first->country ? std::string(first->language) + '-' + first->country : first->language;
}

int SdlDevice::weekday() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // From 0 for Sunday to 6 for Saturday, in the local time zone.
    return local.tm_wday;
}

double SdlDevice::random() {
    return unitInterval(luck());
}

bool SdlDevice::isNetworkReachable() const {
    // Only the video service would use the network, and the one that ships has no videos.
    return false;
}

void SdlDevice::openLink(std::string_view url) {
    if (url.empty()) return;
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) report("cannot open " + address + ": " + SDL_GetError());
}

void SdlDevice::keepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}
