/*
 * Walks the object trees of canvases depth first and flattens them into items, each with the tint,
 * clip, touch flags and sorting order gathered on the way down. Visit passes that state by value,
 * so a change reaches the objects below but not the siblings. Clips form chains of indices into a
 * list that is cleared along with the items.
 */
#include "engine/ui/canvas_contents.h"

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/render/pass/renderable.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic.h"

namespace knockabout {

void CanvasContents::Clear() {
    _items.clear();
    _clips.clear();
}

void CanvasContents::Add(Canvas& root) {
    if (root.IsActiveAndEnabled()) Visit(root.Owner(), {.Root = &root});
}

void CanvasContents::SortFrom(size_t first) {
    // The sort is not stable, but tree order differs between items and settles ties.
    std::ranges::sort(std::span(_items).subspan(first), {},
                      [](const CanvasItem& item) { return std::tuple(item.SortingOrder, item.TreeOrder); });
}

void CanvasContents::Visit(const SceneObject& object, CanvasItem inherited) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled()) return;
        if (const auto* raycaster = object.GetComponent<Raycaster>()) inherited.HasRaycaster = raycaster->IsEnabled();
        if (canvas->SortingOrder()) {
            inherited.SortingOrder = *canvas->SortingOrder();
            // With a sorting order of its own it leaves the clips around it, which no longer cut
            // it.
            inherited.Clip = CanvasItem::NoClip;
        }
    }

    const size_t firstItem = _items.size();
    for (const auto& held : object.Components()) {
        Component* component = held.get();
        if (!component->IsEnabled() || typeid(*component) == typeid(RectTransform)) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            // Only the pointer is kept for now; the loop further down fills in the rest.
            _items.push_back({.Flat = graphic});
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            // Nested groups multiply: 0.5 inside 0.5 leaves 0.25.
            inherited.Tint.A *= group->Alpha();
            inherited.BlocksRaycasts &= group->BlocksRaycasts();
        } else if (const auto* control = dynamic_cast<Selectable*>(component)) {
            inherited.Tint = inherited.Tint * control->Tint();
        } else if (const auto* clip = dynamic_cast<RectClip*>(component)) {
            _clips.push_back({&clip->GetRectTransform(), inherited.Clip});
            // The object's own items are clipped as well, since they take their state after this
            // loop.
            inherited.Clip = static_cast<int>(_clips.size()) - 1;
        } else if (auto* model = dynamic_cast<Renderable*>(component)) {
            _items.push_back({.Model = model});
        }
    }
    // Only now is it known what all the object's components make of its own items.
    for (size_t i = firstItem; i < _items.size(); ++i) {
        CanvasItem item = inherited;
        item.Flat = _items[i].Flat;
        item.Model = _items[i].Model;
        // Parents come before their children, so at equal sorting order the children are later in
        // the list.
        item.TreeOrder = static_cast<int>(i);
        _items[i] = item;
    }

    for (const SceneObject* child : object.Children()) {
        // The object's own switch is enough, as inactive parents are not entered.
        if (child->IsActiveSelf()) Visit(*child, inherited);
    }
}

}  // namespace knockabout
