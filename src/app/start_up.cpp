#include "app/start_up.h"

#include "app/options.h"
#include "engine/application.h"
#include "framework/core/links/guid_mapper.h"

namespace knockabout {

void StartGame(const Options& options) {
    GuidMapper::Parse();
    App().LoadScene(options.Scene);
}

}  // namespace knockabout
