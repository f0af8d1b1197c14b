#pragma once

#include "engine/ui/layout/layout.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

/// Sizes its rectangle by what another one, or itself, asks for: a plate behind a text, a card around a row.
class CustomContentSizeFitter final : public LayoutController, public IScreenComponent {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Fields<CustomContentSizeFitter>& fields);

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);
    // A new padding shows at the next rebuild.
    float HorizontalPadding() const { return _horizontalPadding; }
    void SetHorizontalPadding(float padding) { _horizontalPadding = padding; }
    float VerticalPadding() const { return _verticalPadding; }
    void SetVerticalPadding(float padding) { _verticalPadding = padding; }

    /// Fits at once.
    void Refresh();
    /// Fits when the layout is next rebuilt.
    void SetDirty();
    void SetLayoutHorizontal() override { Fit(0, _horizontalFit, _horizontalPadding); }
    void SetLayoutVertical() override { Fit(1, _verticalFit, _verticalPadding); }

    void Show() override;
    void Hide() override { SetDirty(); }

private:
    void Fit(int axis, FitMode mode, float padding);

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    Ref<RectTransform> _sourceRect;
    float _horizontalPadding = 0;
    float _verticalPadding = 0;
};

}  // namespace knockabout
