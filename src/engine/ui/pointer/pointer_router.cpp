/*
 * Turns lists of touches into down, up, click and drag calls, following a single finger from its
 * press to its end. Dispatch carries on or ends the current press before it may begin another:
 * Begin settles who receives it, Move sends the drags and End closes it. Hit tests gather the
 * canvases' items afresh into _contents and search them from the last, which is the topmost.
 * TopmostAt, IsOnTop and FindReachablePoint only read that list, so CollectContents has to run
 * before them.
 */
#include "engine/ui/pointer/pointer_router.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"

namespace knockabout {
namespace {

/// Canvas units that a finger may wander before it drags.
constexpr float DragThreshold = 20;

template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    // The cast goes sideways from Component to an interface, so a component takes part just by
    // also inheriting one. Disabled components are passed over, and the search then goes on to the
    // parent.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
        }
    }
    return nullptr;
}

SceneObject* PressReceiver(SceneObject* hit) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*message)(const PointerEvent&), PointerEvent event) {
    // A handler may destroy the object or change its components, so the reference and the count
    // are tested again on each turn, and the loop goes by index. The event is a copy, the same for
    // every handler.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) Log::Guard([&] { (handler->*message)(event); });
    }
}

// A disabled canvas on the object or on anything above it hides it.
bool IsShown(const SceneObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return (!canvas || canvas->IsEnabled()) && (!object.Parent() || IsShown(*object.Parent()));
}

bool StopsTouches(const CanvasItem& item) {
    return item.HasRaycaster && item.BlocksRaycasts && item.Flat && item.Flat->IsRaycastTarget();
}

// A screen point that has no counterpart in the rectangle's space counts as a miss.
bool Covers(Canvas& canvas, const RectTransform& rect, Vector2 screenPoint) {
    const std::optional<Vector2> point = canvas.ScreenToLocal(screenPoint, rect.Owner());
    return point && rect.GetRect().Contains(*point);
}

/// Narrows a box of the screen to the one around the rectangle.
void NarrowTo(Canvas& canvas, const RectTransform& rect, Rect& box) {
    // Starts inside out, so that the first corner sets both bounds. All four corners are needed,
    // since in a turned rectangle any of them may be the outermost.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector2 corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 local = rect.GetRect().Position + rect.Size() * corner;
        const Vector2 point = canvas.WorldToScreen(rect.Owner().TransformPoint({local, 0}));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    // Boxes that do not overlap leave a negative size. Further narrowing keeps it negative, and
    // FindReachablePoint rejects it.
    min = glm::max(min, box.Position);
    box = {min, glm::min(max, box.Max()) - min};
}

}  // namespace

void PointerRouter::Dispatch(const std::vector<Touch>& touches) {
    // Checked on each call, even without touches, so a control that is hidden or stops accepting
    // input loses the focus without a tap.
    if (_focus && (!_focus->AcceptsInput() || !IsShown(_focus->Owner()))) SetFocus(nullptr);

    if (_press) {
        const auto touch = std::ranges::find(touches, _press->FingerId, &Touch::FingerId);
        // A finger that is missing from the list counts as cancelled: the pressed object hears its
        // up, but no click.
        if (_dispatchers == 0 || touch == touches.end() || touch->Phase == TouchPhase::Canceled) {
            End(false);
        } else {
            // The position is taken over before the lift is handled, because End judges the click
            // by it.
            Move(touch->Position);
            if (touch->IsLifted()) End(true);
        }
    }
    // Tested after the old press was handled, so one call can end a press and begin the next. A
    // finger that came down during another's press is not picked up later, as only the Began phase
    // starts one.
    if (!_press && _dispatchers > 0) {
        const auto touch = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
        if (touch != touches.end()) Begin(*touch);
    }
}

void PointerRouter::SetFocus(Selectable* control) {
    // The focus changes before the old control hears of it, so Focus() already gives the new one
    // inside OnFocusLost. Setting the same control again calls nothing.
    Selectable* previous = std::exchange(_focus, control);
    if (previous && previous != control) previous->OnFocusLost();
}

void PointerRouter::Begin(const Touch& touch) {
    SceneObject* hit = HitTest(touch.Position);
    // A touch on the focused control or on something within it keeps the focus; a touch on nothing
    // drops it.
    if (_focus && !(hit && hit->IsWithin(_focus->Owner()))) SetFocus(nullptr);
    // The two receivers may differ: for a button inside a draggable list, the button gets the
    // press and the list the drag. Either may be null, and Send then does nothing.
    _press = {touch.FingerId, {touch.Position, touch.Position}, PressReceiver(hit), NearestWith<IDragHandler>(hit)};
    Send(_press->Pressed, &IPointerDownHandler::OnPointerDown, _press->Event);
}

void PointerRouter::Move(Vector2 position) {
    Press& press = *_press;
    // The new position is stored even if nothing can be dragged, since End needs it. A finger that
    // stayed put sends no drag.
    if (std::exchange(press.Event.Position, position) == position || !press.Dragged) return;
    if (!press.IsDragging) {
        // The threshold is scaled to pixels: at a scale of 2, the finger must get 40 pixels away
        // from where it went down.
        if (glm::distance(position, press.Event.PressPosition) < DragThreshold * Canvas::ScreenScale()) return;
        press.IsDragging = true;
        // When another object takes over the drag, the pressed one hears its up now and is
        // forgotten, so End cannot send it a second one. An object that is both keeps its press
        // until the finger is lifted.
        if (press.Pressed.Get() != press.Dragged.Get()) {
            Send(std::exchange(press.Pressed, nullptr), &IPointerUpHandler::OnPointerUp, press.Event);
        }
        Send(press.Dragged, &IDragHandler::OnBeginDrag, press.Event);
    }
    Send(press.Dragged, &IDragHandler::OnDrag, press.Event);
}

void PointerRouter::End(bool mayClick) {
    // Taken out first, so that _press is already empty while the handlers run.
    const Press press = *std::exchange(_press, std::nullopt);
    // A button squashes while it is held, and may shrink from under a finger near its edge that has not moved at all.
    const bool heldStill =
        glm::distance(press.Event.Position, press.Event.PressPosition) < DragThreshold * Canvas::ScreenScale();
    bool isClick = mayClick && press.Pressed && !press.IsDragging;
    // Settled before the up is sent, whose handlers may move or hide the object.
    if (isClick) {
        SceneObject* hit = HitTest(press.Event.Position);
        isClick = PressReceiver(hit) == press.Pressed || (heldStill && IsOnTop(*press.Pressed, hit));
    }
    Send(press.Pressed, &IPointerUpHandler::OnPointerUp, press.Event);
    if (isClick) Send(press.Pressed, &IPointerClickHandler::OnPointerClick, press.Event);
    if (press.IsDragging) Send(press.Dragged, &IDragHandler::OnEndDrag, press.Event);
}

SceneObject* PointerRouter::HitTest(Vector2 screenPoint) {
    CollectContents();
    return TopmostAt(screenPoint);
}

bool PointerRouter::IsOnTop(const SceneObject& receiver, const SceneObject* other) const {
    // From the topmost down, whichever comes first decides: `other`, or an item of the receiver.
    // Positions play no part, so this holds for a receiver that has shrunk from under the finger.
    // It reads the list that End's hit test has just gathered.
    for (const CanvasItem& item : std::views::reverse(_contents.Items())) {
        if (!StopsTouches(item)) continue;
        if (&item.Flat->Owner() == other) return false;
        if (item.Flat->Owner().IsWithin(receiver)) return true;
    }
    return false;
}

std::vector<TouchTarget> PointerRouter::TouchTargets() {
    std::vector<TouchTarget> targets;
    if (_dispatchers == 0) return targets;
    CollectContents();
    for (const CanvasItem& item : _contents.Items()) {
        SceneObject* receiver = StopsTouches(item) ? PressReceiver(&item.Flat->Owner()) : nullptr;
        // A receiver is listed once, by the first of its items with a reachable point. An item
        // without one leaves the later items their turn.
        if (!receiver || std::ranges::find(targets, receiver, &TouchTarget::Receiver) != targets.end()) continue;
        const auto* control = receiver->GetComponent<Selectable>();
        if (control && !control->AcceptsInput()) continue;
        if (const auto point = FindReachablePoint(item, *receiver)) targets.push_back({receiver, *point});
    }
    return targets;
}

void PointerRouter::CollectContents() {
    _contents.Clear();
    // The world lies behind the screen, whatever the sorting orders.
    for (const bool isOnScreen : {false, true}) {
        const size_t first = _contents.Items().size();
        for (Canvas* root : App().Ui().RootCanvases()) {
            if (root && root->IsOnScreen() == isOnScreen) _contents.Add(*root);
        }
        _contents.SortFrom(first);
    }
}

SceneObject* PointerRouter::TopmostAt(Vector2 screenPoint) const {
    for (const CanvasItem& item : std::views::reverse(_contents.Items())) {
        bool isHit = StopsTouches(item) && Covers(*item.Root, item.Flat->GetRectTransform(), screenPoint);
        // Clips are chained from the inner to the outer, and the point has to lie within each of
        // them.
        for (int clip = item.Clip; isHit && clip != CanvasItem::NoClip; clip = _contents.ClipAt(clip).Outer) {
            isHit = Covers(*item.Root, *_contents.ClipAt(clip).Area, screenPoint);
        }
        if (isHit) return &item.Flat->Owner();
    }
    return nullptr;
}

std::optional<Vector2> PointerRouter::FindReachablePoint(const CanvasItem& item, const SceneObject& receiver) const {
    // Starting from the whole screen keeps the point on the visible part of an item that hangs
    // over the edge.
    Rect box{{0, 0}, App().ScreenSize()};
    NarrowTo(*item.Root, item.Flat->GetRectTransform(), box);
    for (int clip = item.Clip; clip != CanvasItem::NoClip; clip = _contents.ClipAt(clip).Outer) {
        NarrowTo(*item.Root, *_contents.ClipAt(clip).Area, box);
    }
    if (box.Size.x < 1 || box.Size.y < 1) return std::nullopt;

    // From the middle outwards.
    constexpr float Shares[] = {0.5f, 0.27f, 0.73f, 0.05f, 0.95f};
    // Tries up to 25 points. In a box from 100 to 300 across, x goes through 200, 154, 246, 110
    // and 290. Each is hit tested, since another item may cover it, or a turned rectangle may not
    // fill its box.
    for (const float y : Shares) {
        for (const float x : Shares) {
            const Vector2 point = box.Position + box.Size * Vector2(x, y);
            if (PressReceiver(TopmostAt(point)) == &receiver) return point;
        }
    }
    return std::nullopt;
}

}  // namespace knockabout
