/*
 * Arranges a string within its rectangle, shrinking it in steps until it fits, and paints it as
 * layers of glyphs. Fit() keeps its result in _layout, _fittedSize and _fittedExtent until the
 * rectangle's size or a field changes. Measuring for a layout uses the same _layout and so
 * discards that result. Paint() calls Fit() first, and every layer then reads what it left.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/font/font.h"
#include "engine/ui/ui_settings.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

// In ems. A single line counts as one em high, with its capitals in the middle.
constexpr float LineHeight = 1.2f;
constexpr float CaretWidth = 0.08f;

constexpr float ShrinkStep = 0.95f;

/// A rectangle without a width or a height sets no limit that way.
float LimitOf(float length) {
    return length > 0 ? length : TextLayout::Unlimited;
}

}  // namespace

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::_text);
    fields.Add("align", &Text::_alignment);
    fields.Add("wrap", &Text::_wraps);
    // Canvas units.
    fields.Add("size", &Text::_size).Above(0);
    fields.Add("minSize", &Text::_minSize);
    fields.Add("outline", &Text::_outline).AtLeast(0);
    fields.Add("shadow", &Text::_shadow);
    fields.Add("outlineColor", &Text::_outlineColor);
    fields.Add("shadowColor", &Text::_shadowColor);
    // Shares of the size, and of the normal distance between lines.
    fields.Add("letterSpacing", &Text::_letterSpacing);
    fields.Add("lineSpacing", &Text::_lineSpacing).Above(0);
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    OnFieldsChanged();
}

void Text::SetFontSize(float size) {
    _size = size;
    OnFieldsChanged();
}

void Text::OnFieldsChanged() {
    // Fit() compares only the rectangle's size, so a new text or font size has to drop the old
    // result here.
    _fittedFor.reset();
    Layout::MarkDirty(Owner());
}

float Text::FittedSize() {
    Fit();
    return _fittedSize;
}

Vector2 Text::FittedExtent() {
    Fit();
    return _fittedExtent;
}

LayoutSizes Text::SizesAlong(int axis) {
    // The height of a wrapped text depends on its width, so the width has to be settled before
    // axis 1 is asked for.
    const float maxWidth = axis == 1 && _wraps ? LimitOf(GetRectTransform().Width()) : TextLayout::Unlimited;
    // Arrange() is about to overwrite _layout at the unshrunk size, so the next Fit() must not
    // take it for its own.
    _fittedFor.reset();
    return {.Preferred = Arrange(_size, maxWidth)[axis]};
}

Vector2 Text::Arrange(float size, float maxWidth) {
    UiSystem& ui = App().Ui();
    // The layout is measured in ems, hence the division by the size here and the multiplication
    // below. Three lines at size 50 and normal spacing are (1 + 2 * 1.2) * 50 = 170 high.
    _layout.Arrange(ui.GetFont(), _text, _letterSpacing + ui.Settings().LetterSpacing, maxWidth / size);
    const auto gaps = static_cast<float>(_layout.Lines().size() - 1);
    return Vector2(_layout.Width(), 1 + gaps * LineHeight * _lineSpacing) * size;
}

void Text::Fit() {
    const Vector2 room = GetRectTransform().Size();
    if (_fittedFor == room) return;
    _fittedFor = room;

    const Vector2 limit{LimitOf(room.x), LimitOf(room.y)};
    // Half the size unless set, at least 1, but not above the size itself: 48 may shrink to 24,
    // and 0.5 stays 0.5.
    const float minSize = std::min(_size, std::max(_minSize.value_or(_size / 2), 1.0f));
    // From 48 it goes to 45.6, 43.32 and so on. The last step lands exactly on the minimum, which
    // ends the loop; a text still too large is kept at that size and overflows.
    for (_fittedSize = _size;; _fittedSize = std::max(_fittedSize * ShrinkStep, minSize)) {
        _fittedExtent = Arrange(_fittedSize, _wraps ? limit.x : TextLayout::Unlimited);
        // The slack of 0.1 absorbs rounding where a rectangle was made just large enough. A cut
        // word counts as not fitting, even if the extent does.
        const bool fits = glm::all(glm::lessThanEqual(_fittedExtent, limit + 0.1f)) && !_layout.HasCutWord();
        if (fits || _fittedSize <= minSize) return;
    }
}

void Text::Paint(UiPainter& painter) {
    const float alpha = GetColor().A;
    // The size is a divisor below, so it must be above zero. An empty text is still painted for
    // its caret.
    if (alpha <= 0 || _size <= 0 || (_text.empty() && !_showsCaret)) return;
    Fit();

    // Each layer goes under all of the next, so that no letter's outline covers its neighbour.
    const float outline = _outline / _size;
    // Shrinks along with the letters: at size 24 instead of 48, an offset of 4 becomes 2.
    const Vector2 shadow = _shadow * (_fittedSize / _size);
    // The text's own alpha fades the layers beneath it too: at 0.5, a shadow of 0.35 is drawn at
    // 0.175.
    if (shadow != Vector2(0)) PaintLayer(painter, shadow, outline, _shadowColor.WithAlpha(_shadowColor.A * alpha));
    if (outline > 0) PaintLayer(painter, Vector2(0), outline, _outlineColor.WithAlpha(_outlineColor.A * alpha));
    PaintLayer(painter, Vector2(0), 0, GetColor());
}

void Text::PaintLayer(UiPainter& painter, Vector2 offset, float outline, Color color) const {
    UiSystem& ui = App().Ui();
    const Rect& rect = GetRectTransform().GetRect();
    const Vector2 share = ShareOf(_alignment);
    const float size = _fittedSize;
    // In a rectangle 100 high, a centred text 60 high has its top 20 + 60 = 80 above the lower
    // edge.
    const float top = rect.Position.y + (rect.Size.y - _fittedExtent.y) * share.y + _fittedExtent.y;
    const float growth = ui.Settings().Weight + outline;

    Vector2 lineEnd(0);
    float middle = top - size / 2 + offset.y;
    for (const TextLayout::Line& line : _layout.Lines()) {
        const float left = rect.Position.x + (rect.Size.x - line.Width * size) * share.x + offset.x;
        // Half a capital's height below the line's middle, which centres the capitals on it.
        const float baseline = middle - ui.GetFont().CapitalHeight() * size / 2;
        for (const TextLayout::Glyph& glyph : _layout.GlyphsOf(line)) {
            painter.AddGlyph(glyph.Character, {left + glyph.X * size, baseline}, size, growth, color);
        }
        lineEnd = {left + line.Width * size, middle};
        middle -= LineHeight * _lineSpacing * size;
    }
    if (_showsCaret) {
        // Stands one caret's width after the last line: at size 50 the bar is 4 wide, begins 4 to
        // the right, and reaches 25 above and below the middle.
        const Rect caret{lineEnd + Vector2(CaretWidth, -0.5f) * size, Vector2(CaretWidth, 1) * size};
        painter.AddQuad(caret, painter.Solid(), color);
    }
}

}  // namespace knockabout
