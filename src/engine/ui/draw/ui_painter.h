#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/draw/atlas.h"

namespace knockabout {

class Sprite;

/// Where and how the next quads are painted.
struct Brush {
    Matrix4 LocalToWorld{1};
    Color Tint;
    /// How large a local unit is on the screen.
    float PixelsPerUnit = 1;
    /// The same in coarse steps, so that a sprite that bounces is not rasterised anew in every frame.
    float SpritePixelsPerUnit = 1;
};

/// Gathers the quads of images and texts and draws them together. Needs a display.
class UiPainter {
public:
    /// Nothing may be waiting to be drawn.
    void Begin(const Matrix4& worldToClip, bool testsDepth);
    /// Makes what drawing needs, as `Begin` does. A software driver takes a while over the atlas's first page.
    void Ready();
    /// Also removes every cut.
    void SetBrush(const Brush& brush);
    /// Keeps only what has `dot(line, (x, y, 1)) >= 0` of the quads that follow.
    void PushCut(Vector3 line) { _cuts.push_back(line); }
    void PopCut() { _cuts.pop_back(); }

    const AtlasRegion& Solid();
    /// The sprite, sharp enough for `scale` local units to each of its own.
    const AtlasRegion& RegionOf(const Sprite& sprite, float scale);

    void AddQuad(Vector2 min, Vector2 max, const AtlasRegion& region, Color color, Vector2 ramp = {1, 0});
    void AddQuad(const Rect& rect, const AtlasRegion& region, Color color) {
        AddQuad(rect.Position, rect.Max(), region, color);
    }
    /// `growth` is what every stroke gains on each side, in ems.
    void AddGlyph(char32_t character, Vector2 pen, float size, float growth, Color color);

    /// Draws what has been added.
    void Flush();

private:
    struct Vertex {
        Vector3 Position;
        Vector2 Uv;
        glm::u8vec4 Tint;
        /// A factor and an offset for the texel, which turn a glyph's distances into a sharp edge.
        Vector2 Ramp;
    };

    struct Glyph {
        AtlasRegion Region;
        /// In ems from the pen; empty for a blank.
        Rect Box;
    };

    const Glyph& GlyphOf(char32_t character);
    void CutPolygon(Vector3 line);

    gl::Program _program;
    int _worldToClipUniform = 0;
    int _onTopUniform = 0;
    gl::Geometry _geometry;
    Atlas _atlas;
    std::optional<AtlasRegion> _solid;
    /// By the sprite's slot and generation, and the step of its size.
    std::map<std::tuple<uint32_t, uint32_t, int>, AtlasRegion> _sprites;
    std::unordered_map<char32_t, Glyph> _glyphs;

    Matrix4 _worldToClip{1};
    bool _testsDepth = false;
    Brush _brush;
    std::vector<Vector3> _cuts;
    /// Corners as x, y, u, v.
    std::vector<Vector4> _polygon;
    std::vector<Vector4> _cutPolygon;
    int _page = 0;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

}  // namespace knockabout
