/*
 * Scrolls a content rectangle behind a window by changing its anchored position. The offset is not
 * stored but measured anew from both rectangles, so a change of layout is picked up by itself. A
 * drag sets the offset from the grab point while OnLateFrame measures the speed. After the release
 * OnLateFrame coasts on with that speed and pulls back what lies beyond the ends.
 */
#include "engine/ui/controls/scroll_view.h"

#include <cmath>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/time/game_time.h"

namespace knockabout {
namespace {

/// The share of the finger's way that the content follows beyond its ends.
constexpr float Overscroll = 0.35f;
// Rates of decay, per second.
constexpr float Friction = 3;
constexpr float SpringBack = 14;
// At 60 frames a second a new sample weighs 1 - exp(-20 / 60), about 0.28.
constexpr float VelocitySmoothing = 20;
/// Canvas units a second below which it stands.
constexpr float RestSpeed = 8;

/// Offsets grow rightwards and downwards, so the content moves left and up.
const Vector2 OffsetToMotion{-1, 1};

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::_content).Required();
    fields.Add("horizontal", &ScrollView::_isHorizontal);
    fields.Add("vertical", &ScrollView::_isVertical);
}

void ScrollView::Validate() const {
    RectClip::Validate();
    // Offset() adds the content's local position to its rectangle, which gives the window's space
    // only for a direct child.
    if (_content->Owner().Parent() != &Owner()) RefuseField("content", "must be a child of the scroll view");
}

Vector2 ScrollView::Offset() const {
    const Rect& window = GetRectTransform().GetRect();
    const Rect content{_content->GetRect().Position + Vector2(_content->Owner().LocalPosition()), _content->Size()};
    return {window.Position.x - content.Position.x, content.Max().y - window.Max().y};
}

void ScrollView::CenterOn(const RectTransform& rect) {
    const Vector2 center = Owner().InverseTransformPoint(rect.Owner().TransformPoint({rect.GetRect().Center(), 0}));
    // Something 200 below the middle raises the vertical offset by 200.
    SetOffset(Clamped(Offset() + (GetRectTransform().GetRect().Center() - center) * OffsetToMotion));
    _velocity = Vector2(0);
}

void ScrollView::OnLateFrame() {
    const float delta = App().Time().RealDelta();
    // The speed is a distance divided by this time.
    if (delta <= 0) return;
    Vector2 offset = Offset();
    if (_isDragged) {
        _velocity = Lerp(_velocity, (offset - _lastOffset) / delta, 1 - std::exp(-VelocitySmoothing * delta));
        _lastOffset = offset;
        return;
    }

    // Beyond the ends the speed dies faster, so that the spring wins.
    _velocity *= std::exp(-(offset == Clamped(offset) ? Friction : 2 * SpringBack) * delta);
    if (glm::length(_velocity) < RestSpeed) _velocity = Vector2(0);
    offset += _velocity * delta;
    const Vector2 beyond = (offset - Clamped(offset)) * std::exp(-SpringBack * delta);
    // Dropping the last 0.1 puts the offset exactly on the end instead of creeping towards it.
    SetOffset(Clamped(offset) + (glm::length(beyond) > 0.1f ? beyond : Vector2(0)));
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = Vector2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    // Measured from the press rather than the current position, so the way moved until the drag
    // began counts too.
    _grabPoint = LocalPointOf(event.PressPosition);
    // A stale last offset would read as a sudden speed in the next OnLateFrame.
    _grabOffset = _lastOffset = Offset();
    _velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 wanted = _grabOffset + (LocalPointOf(event.Position) - _grabPoint) * OffsetToMotion;
    // With an end at 500, a wanted offset of 600 gives 535.
    SetOffset(Lerp(Clamped(wanted), wanted, Overscroll));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

Vector2 ScrollView::Clamped(Vector2 offset) const {
    // Content of 1500 in a window of 1000 can move by 500; smaller content gets 0 and rests at the
    // top left.
    const Vector2 range = glm::max(_content->Size() - GetRectTransform().Size(), 0.0f);
    // Axes that do not scroll pass unchanged, so they do not count as beyond an end.
    return glm::mix(offset, glm::clamp(offset, Vector2(0), range), glm::bvec2(_isHorizontal, _isVertical));
}

void ScrollView::SetOffset(Vector2 offset) {
    const Vector2 change = (offset - Offset()) * Vector2(_isHorizontal, _isVertical);
    if (glm::length(change) < 0.01f) return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + change * OffsetToMotion);
}

Vector2 ScrollView::LocalPointOf(Vector2 screenPoint) const {
    return Owner().GetComponentInParent<Canvas>()->ScreenToLocal(screenPoint, Owner()).value_or(Vector2(0));
}

}  // namespace knockabout
