#pragma once

#include "engine/fields/fields.h"
#include "engine/scene/scene_object.h"

/// Keeps handlers that need no template of their own together on one object.
namespace knockabout::ResourceHandlerCreator {

/// Made on first use, and left in place by scene loads.
SceneObject& HandlersRoot();

template <class T>
T& GetHandler() {
    T* handler = HandlersRoot().GetComponent<T>();
    return handler ? *handler : HandlersRoot().AddComponent<T>();
}

}  // namespace knockabout::ResourceHandlerCreator
