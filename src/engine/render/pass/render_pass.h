#pragma once

#include <optional>

#include "engine/render/geometry/mesh_data.h"
#include "engine/render/gl/surface_shader.h"
#include "engine/render/material.h"
#include "engine/render/pass/view.h"

namespace knockabout {

class Sky;

/// Paints surfaces for one view after another: the sun's, then a camera's.
class RenderPass {
public:
    /// Draws without a material of their own look like `defaultMaterial`, which outlives the pass. A material is an
    /// object, and so the game's thread makes it even for a pass that draws on another.
    explicit RenderPass(const Material& defaultMaterial) : _defaultMaterial(defaultMaterial) {}

    void BeginShadows(const View& view);
    void BeginPicture(const View& view, const gl::SceneUniforms& scene, bool hasSoftShadows);

    const View& GetView() const { return *_view; }
    bool IsShadowPass() const { return _isShadowPass; }
    const Material& DefaultMaterial() const { return _defaultMaterial; }

    void Draw(const gl::Geometry& geometry, size_t indexCount, const Matrix4& transform, const Material& material,
              Color tint = {});

    /// An empty list for triangles that are made anew in every frame, in world space. One of the next two draws it.
    MeshData& BeginBatch();
    void DrawBatch(const Material& material, Color tint = {});
    /// Unlit, see-through and seen from both sides. Without a sprite each quad shows a round dot.
    void DrawSpriteBatch(const Sprite* sprite, bool isAdditive);
    /// In the vertices' own colours, over whatever has been drawn, and without fog.
    void DrawOverlayBatch();

    /// Fills what nothing solid has covered.
    void DrawSky(const Sky& sky);
    /// Draws nothing with every kind of surface; drivers finish compiling a shader only at its first draw.
    void WarmUp();

private:
    enum class Faces { Front, Back, Both };

    static void SetState(bool isOpaque, Faces faces);
    const gl::Geometry& UploadedBatch();
    const gl::Texture& Blank();
    const gl::Texture& Dot();

    std::optional<View> _view;
    bool _isShadowPass = false;
    gl::SurfaceShader _shader;
    const Material& _defaultMaterial;
    MeshData _batch;
    gl::Geometry _batchGeometry;
    gl::Texture _blank;
    gl::Texture _dot;
};

}  // namespace knockabout
