/*
 * Sets a rectangle's sides to the minimum or preferred layout size of a source rectangle, plus
 * padding. `Fit` does this for one axis, reached directly through `Refresh` or, after `SetDirty`,
 * through the layout overrides when the layout is rebuilt.
 */
#include "framework/ui/widgets/custom_content_size_fitter.h"

#include "engine/fields/fields.h"
#include "framework/core/time/delay_manager.h"

namespace knockabout {

void CustomContentSizeFitter::Describe(Fields<CustomContentSizeFitter>& fields) {
    fields.Add("horizontalFit", &CustomContentSizeFitter::_horizontalFit);
    fields.Add("verticalFit", &CustomContentSizeFitter::_verticalFit);
    fields.Add("sourceRect", &CustomContentSizeFitter::_sourceRect);  // Its own unless named.
    // Canvas units, for both sides together.
    fields.Add("horizontalPadding", &CustomContentSizeFitter::_horizontalPadding);
    fields.Add("verticalPadding", &CustomContentSizeFitter::_verticalPadding);
}

void CustomContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // `std::exchange` stores the new mode and hands back the old one, so setting the same mode
    // again asks for no rebuild.
    if (std::exchange(_horizontalFit, mode) != mode) SetDirty();
}

void CustomContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (std::exchange(_verticalFit, mode) != mode) SetDirty();
}

void CustomContentSizeFitter::Refresh() {
    SetLayoutVertical();
    SetLayoutHorizontal();
}

void CustomContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) Layout::MarkDirty(Owner());
}

void CustomContentSizeFitter::Show() {
    // By then the screen's other parts have filled in their texts.
    DelayManager::Instance().ExecuteInEndOnFrame(this, [this] { SetDirty(); });
}

void CustomContentSizeFitter::Fit(int axis, FitMode mode, float padding) {
    // An unconstrained side keeps its length, and its padding is ignored too.
    if (mode == FitMode::Unconstrained) return;
    const LayoutSizes sizes = Layout::SizesOf(_sourceRect ? *_sourceRect : GetRectTransform(), axis);
    // The padding is added once, as it covers both ends: a preferred size of 120 with a padding of
    // 20 gives 140.
    GetRectTransform().SetSizeAlong(axis, padding + (mode == FitMode::MinSize ? sizes.Min : sizes.Preferred));
}

}  // namespace knockabout
