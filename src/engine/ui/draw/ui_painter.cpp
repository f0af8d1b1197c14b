/*
 * Turns rectangles, sprites and glyphs into tinted quads that share one shader and one atlas, and
 * draws them in batches. `Begin` sets the view, `SetBrush` and then `PushCut` set what applies to
 * the next quads, and `Flush` sends the batch. A batch also ends when a quad lies on another atlas
 * page. Regions are cached until the atlas starts afresh, which happens only in `Ready`.
 */
#include "engine/ui/draw/ui_painter.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/application.h"
#include "engine/render/sprite.h"
#include "engine/ui/font/font.h"
#include "engine/ui/ui_system.h"

namespace knockabout {
namespace {

/// Resizing a window leaves sprites of many sizes behind. Past this many pages the atlas starts afresh.
constexpr int MaxAtlasPages = 6;
/// Four of these fit on a page of the atlas.
constexpr float MaxSpritePixels = 1016;
constexpr float MinSpritePixels = 8;
// Sizes are powers of 2^(1/4): 64, about 76, 91, 108, then 128.
constexpr float SpriteSizesPerOctave = 4;

constexpr const char* VertexSource = R"(
uniform mat4 worldToClip;
uniform float onTop;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inTint;
layout(location = 3) in vec2 inRamp;
out vec2 uv;
flat out vec4 tint;
flat out vec2 ramp;
void main() {
    gl_Position = worldToClip * vec4(inPosition, 1.0);
    // On the near plane, what is on the screen passes the depth test wherever it is drawn.
    gl_Position.z = mix(gl_Position.z, -gl_Position.w, onTop);
    uv = inUv;
    tint = inTint;
    ramp = inRamp;
})";

// The ramp (1, 0) leaves a texel as it is. The tint arrives multiplied by its alpha, to suit the
// blending in `Flush`.
constexpr const char* FragmentSource = R"(
uniform sampler2D atlas;
in vec2 uv;
flat in vec4 tint;
flat in vec2 ramp;
out vec4 color;
void main() {
    color = clamp(texture(atlas, uv) * ramp.x + ramp.y, 0.0, 1.0) * tint;
})";

}  // namespace

void UiPainter::Begin(const Matrix4& worldToClip, bool testsDepth) {
    _worldToClip = worldToClip;
    _testsDepth = testsDepth;
    Ready();
}

void UiPainter::Ready() {
    // The caches hold places in the atlas, so they must be emptied with it. Quads still waiting
    // would lose their pages, which is why `Begin` wants none.
    if (!_program || _atlas.PageCount() > MaxAtlasPages) {
        _atlas.Clear();
        _solid.reset();
        _sprites.clear();
        _glyphs.clear();
    }
    if (_program) return;

    using Type = gl::Attribute::Type;
    _program.Build(VertexSource, FragmentSource);
    _worldToClipUniform = _program.Uniform("worldToClip");
    _onTopUniform = _program.Uniform("onTop");
    // The order follows the shader's locations 0 to 3; change both together with `Vertex`.
    _geometry.Create(sizeof(Vertex), {{3, Type::Float, offsetof(Vertex, Position)},
                                      {2, Type::Float, offsetof(Vertex, Uv)},
                                      {4, Type::UnitByte, offsetof(Vertex, Tint)},
                                      {2, Type::Float, offsetof(Vertex, Ramp)}});
    _atlas.Reserve();
}

void UiPainter::SetBrush(const Brush& brush) {
    _brush = brush;
    _cuts.clear();
}

const AtlasRegion& UiPainter::Solid() {
    // One white pixel, so that the tint alone gives the colour and plain rectangles can join a
    // batch of sprites.
    if (!_solid) _solid = _atlas.Add({{1, 1}, {glm::u8vec4(255)}});
    return *_solid;
}

const AtlasRegion& UiPainter::RegionOf(const Sprite& sprite, float scale) {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    const float wanted = std::clamp(longest * scale * _brush.SpritePixelsPerUnit, MinSpritePixels, MaxSpritePixels);
    // Rounds up to the next size. For 100 pixels, log2 is 6.64, times 4 is 26.6, so the step is
    // 27, or about 107.6 pixels.
    const float step = std::ceil(std::log2(wanted) * SpriteSizesPerOctave);

    const auto [entry, isNew] =
        _sprites.try_emplace({sprite.Id().Slot, sprite.Id().Generation, static_cast<int>(step)});
    if (isNew) {
        // Limited again, because rounding up can pass the limit: 1016 gives step 40, which is
        // 1024.
        const float pixels = std::min(std::exp2(step / SpriteSizesPerOctave), MaxSpritePixels);
        entry->second = _atlas.Add(sprite.Rasterize(glm::ceil(sprite.Size() * (pixels / longest))));
    }
    return entry->second;
}

const UiPainter::Glyph& UiPainter::GlyphOf(char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return entry->second;

    const GlyphPicture picture = App().Ui().GetFont().Picture(character);
    // The empty entry stays in the map, so a blank is looked up once, and `AddGlyph` skips it by
    // its empty box.
    if (picture.Field.Pixels.empty()) return entry->second;
    Bitmap bitmap{{picture.Field.Width, picture.Field.Height}};
    bitmap.Pixels.reserve(picture.Field.Pixels.size());
    // The distance goes into all four channels, so that after the ramp it scales the tint's colour
    // and alpha alike.
    for (const uint8_t distance : picture.Field.Pixels) bitmap.Pixels.emplace_back(distance);
    const Vector2 size = Vector2(bitmap.Size) / float{Font::FieldPixelsPerEm};
    return entry->second = {_atlas.Add(bitmap), {picture.TopLeft - Vector2(0, size.y), size}};
}

void UiPainter::AddGlyph(char32_t character, Vector2 pen, float size, float growth, Color color) {
    const Glyph& glyph = GlyphOf(character);
    if (glyph.Box.Size.x <= 0) return;

    constexpr float Spread = float{Font::FieldSpread} / Font::FieldPixelsPerEm;
    const float pixelsPerEm = size * _brush.PixelsPerUnit;
    // Keeps `edge` at 0.05 or more, so that the division by it below stays bounded.
    growth = std::min(growth, Spread * 0.9f);
    // The edge is a ramp one pixel wide, unless the text is so small that it would run off the field.
    const float edge = 0.5f - growth / (2 * Spread);
    // The field runs from 0 to 1 over twice the spread. At 28 pixels per em that is 12 pixels,
    // hence a steepness of 12. The lower bound makes the ramp reach 0 no later than the field's
    // own border.
    const float steepness = std::max(2 * Spread * pixelsPerEm, 0.5f / edge);

    // What lies beyond the ramp would only be filled with nothing.
    const float trim = std::max(Spread - growth - 1.5f / pixelsPerEm, 0.0f);
    // The same trim as a share of the box, so that position and texture shrink together. At 28
    // pixels per em without growth it is 0.16 em, 9 of the field's 12 spare pixels.
    const Vector2 share = trim / glyph.Box.Size;
    AddQuad(pen + (glyph.Box.Position + trim) * size, pen + (glyph.Box.Max() - trim) * size,
            glyph.Region.Part(share, 1.0f - share), color, {steepness, 0.5f - edge * steepness});
}

void UiPainter::AddQuad(Vector2 min, Vector2 max, const AtlasRegion& region, Color color, Vector2 ramp) {
    if (max.x <= min.x || max.y <= min.y) return;
    const Vector2 low = region.BottomLeftUv;
    const Vector2 high = region.TopRightUv;
    // Corners run round the quad and carry their texture coordinates, so a cut interpolates both
    // at once.
    _polygon = {{min, low}, {max.x, min.y, high.x, low.y}, {max, high}, {min.x, max.y, low.x, high.y}};
    for (const Vector3 line : _cuts) CutPolygon(line);
    if (_polygon.size() < 3) return;

    // Must precede the change of `_page`, which `Flush` binds, and the reading of `first`, as
    // `Flush` empties the vertices.
    if (region.Page != _page) Flush();
    _page = region.Page;
    const Vector4 straight = glm::clamp((color * _brush.Tint).ToVector(), 0.0f, 1.0f);
    const glm::u8vec4 tint(Vector4(Vector3(straight) * straight.a, straight.a) * 255.0f + 0.5f);
    const Matrix4& toWorld = _brush.LocalToWorld;
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Vector4 corner : _polygon) {
        _vertices.push_back(
            {toWorld[0] * corner.x + toWorld[1] * corner.y + toWorld[3], {corner.z, corner.w}, tint, ramp});
    }
    // A fan from the first corner: four corners from 8 on give (8, 9, 10) and (8, 10, 11).
    for (uint32_t last = first + 2; last < _vertices.size(); ++last) {
        _indices.insert(_indices.end(), {first, last - 1, last});
    }
}

// Walks the edges, keeping corners on the good side and adding a point where an edge crosses. For
// the line (1, 0, -2), an edge from x = 0 to x = 6 has sides -2 and 4, so it is cut a third of the
// way, at x = 2. A corner exactly on the line is kept once, as the product is then 0.
void UiPainter::CutPolygon(Vector3 line) {
    const auto sideOf = [line](Vector4 corner) { return line.x * corner.x + line.y * corner.y + line.z; };
    _cutPolygon.clear();
    for (size_t i = 0; i < _polygon.size(); ++i) {
        const Vector4 from = _polygon[i];
        const Vector4 to = _polygon[(i + 1) % _polygon.size()];
        const float fromSide = sideOf(from);
        const float toSide = sideOf(to);
        if (fromSide >= 0) _cutPolygon.push_back(from);
        if (fromSide * toSide < 0) _cutPolygon.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    _polygon = _cutPolygon;
}

void UiPainter::Flush() {
    if (_indices.empty()) return;
    // The depth test is always on, as with it off a software driver compiles the program a second time.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Quads leave no depth, so among themselves the order of adding decides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniformMatrix4fv(_worldToClipUniform, 1, GL_FALSE, &_worldToClip[0][0]);
    glUniform1f(_onTopUniform, _testsDepth ? 0.0f : 1.0f);
    _atlas.Bind(_page);
    _geometry.SetVertices(std::as_bytes(std::span(_vertices)), true);
    _geometry.SetIndices(_indices, true);
    _geometry.Draw(0, _indices.size());
    _vertices.clear();
    _indices.clear();
}

}  // namespace knockabout
