/*
 * Gathers what one camera will draw and puts it in drawing order. `Begin` must come first in each
 * picture, since it empties the list.
 */
#include "engine/render/pass/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/pass/renderable.h"

namespace knockabout {

void DrawQueue::Begin(const Camera& camera) {
    _camera = &camera;
    // The new number voids all earlier claims at once, with no need to visit the renderables.
    ++_picture;
    _items.clear();
}

void DrawQueue::Add(Drawable& drawable, const DrawOrder& order) {
    _items.push_back({&drawable, order, static_cast<int>(_items.size())});
    // NaN compares false with everything, which would break the strict order that the sort
    // requires.
    if (std::isnan(order.Depth)) _items.back().Order.Depth = 0;
}

void DrawQueue::Claim(Renderable& renderable) const {
    renderable._claimedInPicture = _picture;
}

bool DrawQueue::IsClaimed(const Renderable& renderable) const {
    return renderable._claimedInPicture == _picture;
}

const std::vector<DrawQueue::Item>& DrawQueue::Sorted() {
    std::ranges::sort(_items, {}, [](const Item& item) {
        const DrawOrder& order = item.Order;
        // Solid things go from near to far, so that what they hide is never shaded.
        return std::tuple(!item.GoesBeforeSky(), order.Layer, order.Order, !order.IsOpaque,
                          order.IsOpaque ? order.Depth : -order.Depth, item.Arrival);
    });
    return _items;
}

}  // namespace knockabout
