#include "app/start_up.h"

#include "app/options.h"
#include "engine/application.h"
#include "engine/content/asset_library.h"
#include "engine/scene/scene_object.h"
#include "framework/core/links/guid_mapper.h"
#include "framework/localization/localization_manager.h"

namespace knockabout {

void StartGame(const Options& options) {
    App().Assets().ParseAhead();
    GuidMapper::Parse();
    App().LoadScene(options.Scene);
    LocalizationManager::CheckTextsOfContent();
    if (options.HasDebugMenu) Instantiate(*Ref(App().Assets().Load<SceneObject>("DebugMenu/DebugMenu")));
}

}  // namespace knockabout
