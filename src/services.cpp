#include "services.hpp"

#include <memory>

#include "game_utils/save_manager.hpp"
#include "platform/platform.hpp"
#include "sound_system.hpp"
#include "strings_manager.hpp"
#include "texture_manager.hpp"
#include "utils.hpp"

Services::Services(Platform& platform, Stage& stage) {
    Utils.Init(platform, stage);
    SaveManager::Init();
    SaveManager::LoadSlot();
    TextureManager::Init(platform.assets);
    StringsManager::Init();
    SoundSystem::InitSounds();
}

Services::~Services() {
    TextureManager::Shutdown();
    // The clocks cannot be assigned to, so the state is built anew in its place.
    std::destroy_at(&Utils);
    std::construct_at(&Utils);
}
