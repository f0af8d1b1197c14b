#pragma once

#include "framework/core/singletons/lifecycle.h"

/// The singletons whose state comes from the saves. Each is added once it has been made and has loaded.
namespace knockabout::DataSavers {

void Add(IDataSaver& saver);

/// Has every one of them read its state again, in the order they were made: after the saves have been deleted under
/// the running game, they then hold what a first start holds, and nothing of before is written back.
void LoadAll();

}  // namespace knockabout::DataSavers
