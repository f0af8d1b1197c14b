/*
 * Paints a sprite or a plain rectangle, whole or partly filled. `Paint` settles the rectangle and
 * picks a fill; both fills work by pushing cuts on the painter, calling `PaintWhole` and popping
 * the cuts again. `PaintWhole` in turn chooses between one quad and the nine of a sliced sprite.
 * The sprite and its border also decide the size reported to the layout.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/draw/ui_painter.h"

namespace knockabout {
namespace {

/// The side of the line through `point` that `inwards` points to.
Vector3 HalfPlane(Vector2 point, Vector2 inwards) {
    // The dot product of `inwards` with a position, plus the third component, is positive on the
    // kept side. Point (3, 0) with inwards (-1, 0) gives (-1, 0, 3): x = 2 yields 1, x = 4 yields
    // -1.
    return {inwards, -glm::dot(point, inwards)};
}

// The table is indexed by the enum's value, so its order has to match `FillOrigin`. Upwards is
// positive y.
Vector2 DirectionOf(FillOrigin origin) {
    static const std::array<Vector2, 4> Directions{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    return Directions[static_cast<size_t>(origin)];
}

Edges BorderOf(const Sprite& sprite) {
    const Vector4 border = sprite.Border();
    return {{border.x, border.y}, {border.z, border.w}};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::_sprite);
    fields.Add("sliced", &Image::_isSliced);
    // Canvas units for one unit of the sprite's border.
    fields.Add("borderScale", &Image::_borderScale).Above(0);
    fields.Add("keepAspect", &Image::_keepsAspect);
    fields.Add("fill", &Image::_fill);
    fields.Add("fillFrom", &Image::_fillFrom);
    fields.Add("clockwise", &Image::_isClockwise);
    fields.Add("fillAmount", &Image::_fillAmount).Between(0, 1);
}

void Image::SetSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    _sprite = sprite;
    // The preferred size comes from the sprite. The fill amount has no part in it, so
    // `SetFillAmount` asks for no rebuild.
    Layout::MarkDirty(Owner());
}

void Image::SetFillAmount(float amount) {
    // Shares such as health over a start health of zero are not numbers.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

// A sliced sprite prefers just the room its borders need, since its middle can stretch; others
// prefer the sprite's own size. Without a sprite there is no opinion.
LayoutSizes Image::SizesAlong(int axis) {
    if (!_sprite) return {};
    return {.Preferred = IsSliced() ? BorderOf(*_sprite).Total()[axis] * _borderScale : _sprite->Size()[axis]};
}

// True only with a sprite, which `PaintSlices` and `PaintLinearFill` rely on when they dereference
// it.
bool Image::IsSliced() const {
    return _isSliced && !_keepsAspect && _sprite && _sprite->Border() != Vector4(0);
}

void Image::Paint(UiPainter& painter) {
    Rect rect = GetRectTransform().GetRect();
    if (GetColor().A <= 0 || rect.Size.x <= 0 || rect.Size.y <= 0) return;
    if (_keepsAspect && _sprite) {
        // The smaller scale makes the whole sprite fit. A 50 by 50 sprite in a 200 by 100
        // rectangle has scales 4 and 2, so it is drawn 100 by 100 in the centre.
        const Vector2 scales = rect.Size / _sprite->Size();
        const Vector2 size = _sprite->Size() * std::min(scales.x, scales.y);
        rect = {rect.Center() - size * 0.5f, size};
    }

    if (_fill == FillMethod::None || _fillAmount >= 1) {
        PaintWhole(painter, rect);
    } else if (_fillAmount > 0) {
        _fill == FillMethod::Radial ? PaintRadialFill(painter, rect) : PaintLinearFill(painter, rect);
    }
}

void Image::PaintWhole(UiPainter& painter, const Rect& rect) const {
    if (!_sprite) return painter.AddQuad(rect, painter.Solid(), GetColor());
    if (IsSliced()) return PaintSlices(painter, rect);
    const Vector2 scales = rect.Size / _sprite->Size();
    painter.AddQuad(rect, painter.RegionOf(*_sprite, std::max(scales.x, scales.y)), GetColor());
}

void Image::PaintSlices(UiPainter& painter, const Rect& rect) const {
    const Edges border = BorderOf(*_sprite);
    // Where the borders do not fit, all of them shrink alike, so that round corners stay round.
    const Vector2 room = rect.Size / glm::max(border.Total(), 0.001f);
    // With borders of 20 on both sides, a width of 30 and a border scale of 1, `room.x` is 0.75:
    // the corners become 15 wide and the middle column has no width.
    const float scale = std::min({_borderScale, room.x, room.y});
    const AtlasRegion region = painter.RegionOf(*_sprite, scale);

    const std::array<Vector2, 4> points{rect.Position, rect.Position + border.LeftBottom * scale,
                                        rect.Max() - border.RightTop * scale, rect.Max()};
    // The same four grid lines as `points`, as shares of the sprite. They ignore `scale`, because
    // the border covers the same part of the picture at whatever size it is drawn.
    const std::array<Vector2, 4> shares{Vector2(0), border.LeftBottom / _sprite->Size(),
                                        1.0f - border.RightTop / _sprite->Size(), Vector2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            painter.AddQuad({points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y},
                            region.Part({shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}), GetColor());
        }
    }
}

void Image::PaintLinearFill(UiPainter& painter, Rect rect) const {
    const int axis = _fill == FillMethod::Horizontal ? 0 : 1;
    // An unset origin, or one on the other axis, has no positive part here, so the fill starts at
    // the left or bottom.
    const bool isFromFarEnd = _fillFrom && DirectionOf(*_fillFrom)[axis] > 0;
    const float filled = rect.Size[axis] * _fillAmount;
    Vector2 end(0), backwards(0);
    // Taken from the full rectangle, so it must come before the sliced case changes `rect`.
    // Filling 0.25 of 0 to 200 from the left puts the cut at 50 and keeps what is below it.
    end[axis] = isFromFarEnd ? rect.Max()[axis] - filled : rect.Position[axis] + filled;
    backwards[axis] = isFromFarEnd ? 1 : -1;

    if (IsSliced()) {
        // The bar gets shorter, keeping both its ends, until they meet; only then is it cut.
        const Vector2 borders = BorderOf(*_sprite).Total();
        const float scale = std::min(_borderScale, rect.Size[1 - axis] / std::max(borders[1 - axis], 0.001f));
        // With borders of 30 in total, a fill of 50 draws a bar 50 long, which the cut leaves
        // whole. A fill of 10 draws one 30 long and the cut takes off 20.
        const float length = std::min(std::max(filled, borders[axis] * scale), rect.Size[axis]);
        if (isFromFarEnd) rect.Position[axis] += rect.Size[axis] - length;
        rect.Size[axis] = length;
    }
    painter.PushCut(HalfPlane(end, backwards));
    PaintWhole(painter, rect);
    painter.PopCut();
}

void Image::PaintRadialFill(UiPainter& painter, const Rect& rect) const {
    const float turn = _isClockwise ? -1 : 1;
    // Turns a direction by a quarter in the sense of the fill: clockwise, up becomes right.
    const auto ahead = [turn](Vector2 spoke) { return Vector2(-spoke.y, spoke.x) * turn; };

    // A wedge of up to half a turn is what lies between two cuts.
    Vector2 from = DirectionOf(_fillFrom.value_or(FillOrigin::Top));
    // At 0.75 from the top, clockwise, the first pass paints the right half; the second starts at
    // the bottom with 0.25 left and paints the lower left quarter.
    for (float left = _fillAmount; left > 0; left -= 0.5f, from = -from) {
        const float angle = std::min(left, 0.5f) * 2 * std::numbers::pi_v<float>;
        // A half turn is negated rather than computed, so that both cuts lie on exactly the same
        // line.
        const Vector2 to = left >= 0.5f ? -from : from * std::cos(angle) + ahead(from) * std::sin(angle);
        painter.PushCut(HalfPlane(rect.Center(), ahead(from)));
        painter.PushCut(HalfPlane(rect.Center(), -ahead(to)));
        PaintWhole(painter, rect);
        painter.PopCut();
        painter.PopCut();
    }
}

}  // namespace knockabout
