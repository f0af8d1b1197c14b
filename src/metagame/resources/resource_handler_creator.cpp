/*
 * Creates the object that holds the shared handlers when it is first asked for, and returns the
 * same one as long as the kept reference is set.
 */
#include "metagame/resources/resource_handler_creator.h"

#include "engine/application.h"
#include "framework/components/lifetimes.h"

namespace knockabout::ResourceHandlerCreator {
namespace {

struct State {
    Ref<SceneObject> Root;
};

}  // namespace

SceneObject& HandlersRoot() {
    Ref<SceneObject>& root = App().Local<State>().Root;
    if (!root) {
        root = &CreateObject("ResourceHandlers");
        root->AddComponent<PersistentSceneObject>();
    }
    return *root;
}

}  // namespace knockabout::ResourceHandlerCreator
