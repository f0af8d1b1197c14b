#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_state.h"
#include "engine/ui/canvas_contents.h"
#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/ui_system.h"

namespace knockabout {

class Selectable;

/// Follows one finger, and turns it into the presses, clicks and drags of the objects under it.
class PointerRouter {
public:
    void Dispatch(const std::vector<Touch>& touches);
    void CountDispatcher(int change) { _dispatchers += change; }

    SceneObject* HitTest(Vector2 screenPoint);
    std::vector<TouchTarget> TouchTargets();

    /// The control that is being typed into or stands open. It loses the focus to a touch elsewhere, or when hidden.
    Selectable* Focus() const { return _focus; }
    void SetFocus(Selectable* control);

private:
    struct Press {
        int FingerId;
        PointerEvent Event;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Begin(const Touch& touch);
    void Move(Vector2 position);
    void End(bool mayClick);

    void CollectContents();
    SceneObject* TopmostAt(Vector2 screenPoint) const;
    /// Whether `receiver` still takes touches and is drawn over `other`.
    bool IsOnTop(const SceneObject& receiver, const SceneObject* other) const;
    std::optional<Vector2> FindReachablePoint(const CanvasItem& item, const SceneObject& receiver) const;

    int _dispatchers = 0;
    std::optional<Press> _press;
    Ref<Selectable> _focus;
    CanvasContents _contents;
};

}  // namespace knockabout
