#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace knockabout::ComponentUtils {

/// The name without what copying has added to it.
std::string OriginalName(const SceneObject& object);
/// The shallowest object of that name, from `parent` itself down.
SceneObject* FindDeepChild(SceneObject& parent, std::string_view name);
/// The first of `root` and the active objects below it whose name contains the text.
SceneObject* FindChildRecursively(SceneObject& root, std::string_view subString);

}  // namespace knockabout::ComponentUtils
