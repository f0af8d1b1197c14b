#include "framework/core/singletons/data_savers.h"

#include <vector>

#include "engine/application.h"
#include "engine/core/ref.h"

namespace knockabout::DataSavers {
namespace {

struct Savers {
    std::vector<Ref<IDataSaver>> Made;
};

}  // namespace

void Add(IDataSaver& saver) {
    App().Local<Savers>().Made.emplace_back(&saver);
}

void LoadAll() {
    const std::vector<Ref<IDataSaver>>& made = App().Local<Savers>().Made;
    // One made while the others load has just read the saves as they are now; the list may grow meanwhile.
    for (std::size_t index = 0, count = made.size(); index < count; ++index) {
        if (IDataSaver* saver = made[index]) saver->LoadData();
    }
}

}  // namespace knockabout::DataSavers
