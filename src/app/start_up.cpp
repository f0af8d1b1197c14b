#include "app/start_up.h"

#include "app/options.h"
#include "engine/application.h"

namespace knockabout {

void StartGame(const Options& options) {
    App().LoadScene(options.Scene);
}

}  // namespace knockabout
