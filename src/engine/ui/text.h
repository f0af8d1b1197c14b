#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/font/text_layout.h"
#include "engine/ui/graphic.h"

namespace knockabout {

/// UTF-8 text in the interface's typeface. It shrinks to fit its rectangle.
class Text final : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// In canvas units, before any shrinking.
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    /// Draws a bar after the last character.
    void SetShowsCaret(bool showsCaret) { _showsCaret = showsCaret; }

    /// The size that it is drawn at, after shrinking.
    float FittedSize();
    /// What it covers at that size.
    Vector2 FittedExtent();

    LayoutSizes SizesAlong(int axis) override;
    void Paint(UiPainter& painter) override;
    void OnFieldsChanged() override;

private:
    /// Arranges `_layout` at this size and returns what it covers.
    Vector2 Arrange(float size, float maxWidth);
    void Fit();
    void PaintLayer(UiPainter& painter, Vector2 offset, float outline, Color color) const;

    std::string _text;
    float _size = 48;
    std::optional<float> _minSize;
    Alignment _alignment = Alignment::Center;
    bool _wraps = false;
    float _letterSpacing = 0;
    float _lineSpacing = 1;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    Vector2 _shadow{0};
    Color _shadowColor{0, 0, 0, 0.35f};

    bool _showsCaret = false;
    TextLayout _layout;
    /// The rectangle's size that `_layout` and the two below hold for.
    std::optional<Vector2> _fittedFor;
    float _fittedSize = 0;
    Vector2 _fittedExtent{0};
};

}  // namespace knockabout
