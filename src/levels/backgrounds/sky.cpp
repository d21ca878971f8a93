#include "levels/backgrounds/sky.hpp"

#include <cmath>

#include "display/image.hpp"
#include "display/stage.hpp"
#include "utils.hpp"

namespace {

/// Inside the volcano the sky glows and cools.
constexpr Color PulseColors[] = {0xFF004D, 0xFF004D, 0xBF1350, 0x7E2553, 0x62354C,
                                 0x454545, 0x454545, 0x62354C, 0x7E2553, 0xBF1350};
constexpr int FramesPerColor = 8;
constexpr int PulseFrames = FramesPerColor * std::ssize(PulseColors);

/// The share of its row's scatter that each cloud in turn stands lower, in an order that never looks like a slope.
constexpr double ScatterSteps[] = {0, 0.8, 0.3, 1, 0.55, 0.15, 0.9};

/// Enough to fill the screen while one is on its way out.
int cloudCountOf(const CloudRow& row) {
    return Utils.WIDTH / row.spacing + 2;
}

}  // namespace

Sky::Sky(const WorldBackdrop& backdrop) : pulses(backdrop.skyPulses) {
    Utils.rootStage->clearColor = backdrop.sky;

    const int horizon = Utils.HEIGHT / 2 + backdrop.horizonDrop;
    for (const CloudRow& row : backdrop.clouds) addClouds(row, horizon);
    if (backdrop.cloudBase) {
        Image& base = emplace<Image>(backdrop.cloudBase->frame());
        base.y = horizon;
        base.setSize(Utils.WIDTH + 2, Utils.HEIGHT / 2 + 2);
    }
}

void Sky::addClouds(const CloudRow& row, int horizon) {
    for (int index = 0; index < cloudCountOf(row); ++index) {
        Image& image = emplace<Image>(row.picture.frame());
        const double drop = row.scatter * ScatterSteps[index % std::ssize(ScatterSteps)];
        image.setPosition(index * row.spacing, (row.top ? *row.top : horizon - image.height()) + std::round(drop));
        clouds.push_back({image, row, image.x});
    }
}

void Sky::update() {
    for (Cloud& cloud : clouds) {
        cloud.x -= cloud.row.drift;
        if (cloud.x <= -cloud.row.spacing) cloud.x += cloudCountOf(cloud.row) * cloud.row.spacing;
        cloud.image.x = std::floor(cloud.x);
    }
    if (pulses) {
        pulseFrame = (pulseFrame + 1) % PulseFrames;
        Utils.rootStage->clearColor = PulseColors[pulseFrame / FramesPerColor];
    }
}
