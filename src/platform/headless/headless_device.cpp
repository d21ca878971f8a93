/*
 * One queue feeds both `random` and `chance`, in call order, before either turns to its own
 * generator; empty links go unrecorded.
 */
#include "platform/headless/headless_device.hpp"

double HeadlessDevice::random() {
    if (queuedDraws.empty()) return unitInterval(luck());
    const double draw = queuedDraws.front();
    queuedDraws.pop_front();
    return draw;
}

double HeadlessDevice::chance() {
    if (!queuedDraws.empty()) return random();
    return unitInterval(playLuck());
}

void HeadlessDevice::openLink(std::string_view url) {
    if (!url.empty()) openedLinks.emplace_back(url);
}
