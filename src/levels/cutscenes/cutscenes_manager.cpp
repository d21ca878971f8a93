/*
 * Takes ownership of the started cutscenes and passes each frame's update and the camera on to
 * them.
 */
#include "levels/cutscenes/cutscenes_manager.hpp"

#include <utility>

void CutscenesManager::add(std::unique_ptr<Cutscene> cutscene) {
    cutscenes.add(std::move(cutscene));
}

void CutscenesManager::update() {
    cutscenes.updateEach([](Cutscene& cutscene) { cutscene.update(); });
}

void CutscenesManager::updateScreenPositions(const ScreenCamera& camera) {
    for (Cutscene& cutscene : cutscenes) cutscene.updateScreenPosition(camera);
}

Cutscene* CutscenesManager::getCurrentCutscene() {
    // Returns on the first pass, so only an empty list reaches the null below.
    for (Cutscene& cutscene : cutscenes) return &cutscene;
    return nullptr;
}
