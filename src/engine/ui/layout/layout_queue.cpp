/*
 * Collects the outermost objects of changed layouts and rebuilds them in rounds. `Add` climbs to
 * the topmost layout that places the object, and `RebuildAll` runs each waiting root over the
 * whole tree horizontally, then vertically, since heights may depend on widths. Requests raised
 * meanwhile wait for the next round.
 */
#include "engine/ui/layout/layout_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/layout/layout.h"

namespace knockabout {
namespace {

/// A rebuild that changes a size asks for another. Two layouts that want different sizes would never stop.
constexpr int MaxRounds = 8;

template <class Action>
bool ForEachController(const SceneObject& object, bool placesChildren, Action action) {
    bool wasFound = false;
    // Going by index keeps the loop valid if an action adds components and the list's storage
    // moves.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* controller = dynamic_cast<LayoutController*>(object.Components()[i].get());
        if (!controller || !controller->IsEnabled() || controller->PlacesChildren() != placesChildren) continue;
        action(*controller);
        wasFound = true;
    }
    return wasFound;
}

bool HasController(const SceneObject& object, bool placesChildren) {
    return ForEachController(object, placesChildren, [](LayoutController&) {});
}

void RebuildAlong(const SceneObject& object, int axis, bool isDeep) {
    const auto run = [axis](LayoutController& controller) {
        axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
    };
    // Controllers that size the object itself go first, so that those placing children see its
    // final size.
    ForEachController(object, false, run);
    // Without a controller that places children, a shallow rebuild ends here, as nothing below was
    // resized by this object.
    if (!ForEachController(object, true, run) && !isDeep) return;
    for (size_t i = 0; i < object.Children().size(); ++i) {
        if (object.Children()[i]->IsActiveSelf()) RebuildAlong(*object.Children()[i], axis, isDeep);
    }
}

}  // namespace

void LayoutQueue::Add(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent() && HasController(*root->Parent(), true)) root = root->Parent();
    // A root reached by climbing has a placing controller, so only an object that stayed its own
    // root needs this check.
    if (root == &object && !HasController(object, true) && !HasController(object, false)) return;
    if (std::ranges::find(_waiting, root, &Ref<SceneObject>::Get) == _waiting.end()) _waiting.emplace_back(root);
}

void LayoutQueue::RebuildAll() {
    for (int round = 0; round < MaxRounds && !_waiting.empty(); ++round) {
        // The swap lets `Add` append to `_waiting` during a rebuild without touching the list
        // being walked.
        _batch.swap(_waiting);
        for (SceneObject* root : _batch) {
            // A root can be gone or inactive by the time its turn comes.
            if (root && root->IsActive()) Log::Guard([root] { Rebuild(*root, false); });
        }
        _batch.clear();
    }
    // Whatever still waits after the last round is dropped until something marks it again.
    _waiting.clear();
}

void LayoutQueue::Rebuild(SceneObject& object, bool isDeep) {
    RebuildAlong(object, 0, isDeep);
    RebuildAlong(object, 1, isDeep);
}

}  // namespace knockabout
