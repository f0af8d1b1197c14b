#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/fields/fields.h"

namespace knockabout {

/// Holds on to assets that nothing else refers to, so that they are loaded and checked with it.
class BuildObjectsLinker final : public Asset {
public:
    static void Describe(Fields<BuildObjectsLinker>& fields) { fields.Add("linked", &BuildObjectsLinker::_linked); }

private:
    std::vector<Ref<Object>> _linked;
};

}  // namespace knockabout
