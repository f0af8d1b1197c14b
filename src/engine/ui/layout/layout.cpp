/*
 * Merges the sizes that an object's components ask for and passes rebuild requests to the UI's
 * layout queue. Controllers report changes through their hooks, while `SizesOf` asks the enabled
 * sources afresh at each call.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/ui/layout/layout_queue.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

/// The largest value among the opinions of the highest priority.
struct Opinion {
    // Starts below the default priority of 0, so a first opinion of that priority replaces the
    // zero value.
    int Priority = -1;
    float Value = 0;

    void Hear(int priority, float value) {
        if (value < 0 || priority < Priority) return;
        // Hearing 50 at priority 0, then 30 and 40 at priority 1, ends with 40: a higher priority
        // replaces even a larger value.
        Value = priority > Priority ? value : std::max(Value, value);
        Priority = priority;
    }
};

}  // namespace

void LayoutController::OnEnable() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnDisable() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnRectSizeChanged() {
    Layout::MarkDirty(Owner());
}

void LayoutController::OnFieldsChanged() {
    Layout::MarkDirty(Owner());
}

void Layout::MarkDirty(SceneObject& object) {
    if (object.IsActive()) App().Ui().Layouts().Add(object);
}

void Layout::RebuildNow(RectTransform& rect) {
    LayoutQueue::Rebuild(rect.Owner(), true);
}

LayoutSizes Layout::SizesOf(const RectTransform& rect, int axis) {
    Opinion min, preferred, flexible;
    for (const auto& component : rect.Owner().Components()) {
        auto* source = component->IsEnabled() ? dynamic_cast<ILayoutSource*>(component.get()) : nullptr;
        if (!source) continue;
        const LayoutSizes sizes = source->SizesAlong(axis);
        // Each measure is judged by itself, so a source that states only a minimum leaves the
        // preferred size to lower priorities.
        min.Hear(source->LayoutPriority(), sizes.Min);
        preferred.Hear(source->LayoutPriority(), sizes.Preferred);
        flexible.Hear(source->LayoutPriority(), sizes.Flexible);
    }
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

}  // namespace knockabout
