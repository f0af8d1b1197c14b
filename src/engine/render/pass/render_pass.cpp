#include "engine/render/pass/render_pass.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/environment.h"
#include "engine/render/sprite.h"

namespace knockabout {
namespace {

using Shader = gl::SurfaceShader;

constexpr const char* DotSvg = R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#fff"/></svg>)";

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

/// Turns normals as the transform turns surfaces, but for their length. Unlike an inverse, it exists at scale 0.
glm::mat3 NormalTransform(const glm::mat3& transform) {
    const glm::mat3 cofactors(glm::cross(transform[1], transform[2]), glm::cross(transform[2], transform[0]),
                              glm::cross(transform[0], transform[1]));
    return glm::determinant(transform) < 0 ? -cofactors : cofactors;
}

}  // namespace

void RenderPass::BeginShadows(const View& view) {
    _view = view;
    _isShadowPass = true;
}

void RenderPass::BeginPicture(const View& view, const gl::SceneUniforms& scene, bool hasSoftShadows) {
    _view = view;
    _isShadowPass = false;
    _shader.SetScene(scene, hasSoftShadows);
}

void RenderPass::Draw(const gl::Geometry& geometry, size_t indexCount, const Matrix4& transform,
                      const Material& material, Color tint) {
    const bool isOpaque = material.IsOpaque() && tint.A >= 1;
    if (_isShadowPass && !isOpaque) return;

    const bool isMirrored = glm::determinant(glm::mat3(transform)) < 0;
    SetState(isOpaque, material._isDoubleSided ? Faces::Both : isMirrored ? Faces::Back : Faces::Front);

    gl::SurfaceUniforms surface{.LocalToClip = _view->ViewProjection * transform};
    int features = Shader::DepthOnly;
    if (!_isShadowPass) {
        surface.LocalToWorld = transform;
        surface.NormalToWorld = NormalTransform(transform);
        surface.Color = (material._color * tint).ToVector();
        surface.Emission = material._emission.ToVector();
        surface.UvTransform = {material._tiling, material._offset};
        surface.Finish = {material._gloss, material._blend != BlendMode::Additive, material._receivesShadows,
                          material._receivesFog};
        // An unlit surface always takes a texture, if only a white one. A software driver compiles each kind of
        // surface at its first draw, and so there is one kind fewer to wait for.
        features = material._isLit ? Shader::Lit : Shader::Textured;
        if (material._texture) {
            features |= Shader::Textured;
            material._texture->WorldTexture(surface.UvTransform != Vector4(1, 1, 0, 0)).Bind();
        } else if (!material._isLit) {
            Blank().Bind();
        }
    }
    _shader.Use(features, surface);
    geometry.Draw(0, indexCount);
}

MeshData& RenderPass::BeginBatch() {
    _batch.Clear();
    return _batch;
}

void RenderPass::DrawBatch(const Material& material, Color tint) {
    if (!_batch.Indices.empty()) Draw(UploadedBatch(), _batch.Indices.size(), Matrix4(1), material, tint);
}

void RenderPass::DrawSpriteBatch(const Sprite* sprite, bool isAdditive) {
    if (_batch.Indices.empty()) return;
    (sprite ? sprite->WorldTexture(false) : Dot()).Bind();
    SetState(false, Faces::Both);
    _shader.Use(Shader::Textured, {.LocalToClip = _view->ViewProjection, .Finish = {0, !isAdditive, 0, 1}});
    UploadedBatch().Draw(0, _batch.Indices.size());
}

void RenderPass::DrawOverlayBatch() {
    if (_batch.Indices.empty()) return;
    // The same program as an unlit material. Without the depth test a software driver still compiles it once more, at
    // the first marks drawn, which only a developer asks for.
    Blank().Bind();
    SetState(false, Faces::Both);
    glDisable(GL_DEPTH_TEST);
    _shader.Use(Shader::Textured, {.LocalToClip = _view->ViewProjection, .Finish = {0, 1, 0, 0}});
    UploadedBatch().Draw(0, _batch.Indices.size());
}

void RenderPass::DrawSky(const Sky& sky) {
    // The gradient is worked out at the corners of a grid laid over the screen, just short of the far plane.
    constexpr int Columns = 5;
    constexpr int Rows = 33;
    constexpr float Depth = 0.999999f;
    const Vector2 slope =
        _view->IsOrthographic() ? Vector2(0, 0.5f) : 1.0f / Vector2(_view->Projection[0][0], _view->Projection[1][1]);
    MeshData& grid = BeginBatch();
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Vector2 point = Vector2(column, row) / Vector2(Columns - 1, Rows - 1) * 2.0f - 1.0f;
            const Vector3 direction =
                _view->Forward + _view->Right * (point.x * slope.x) + _view->Up * (point.y * slope.y);
            grid.Vertices.push_back({.Position = {point, Depth},
                                     .Normal = -Axis::Forward,
                                     .Tint = ToTint(sky.ColorTowards(direction).WithAlpha(1).ToVector())});
        }
    }
    grid.AddGrid(0, Columns);
    SetState(true, Faces::Both);
    glDepthMask(GL_FALSE);
    _shader.Use(Shader::Backdrop, {});
    UploadedBatch().Draw(0, grid.Indices.size());
}

void RenderPass::WarmUp() {
    BeginBatch().AddQuad(Vector3(0), Vector3(0), Vector3(0), {});
    const gl::Geometry& speck = UploadedBatch();
    Dot().Bind();
    // Unlit surfaces are all textured, so these are all the kinds that `Draw` asks for.
    for (const int features : std::array<int, 3>{Shader::Lit, Shader::Textured, Shader::Lit | Shader::Textured}) {
        for (bool isOpaque : {true, false}) {
            SetState(isOpaque, Faces::Front);
            _shader.Use(features, {});
            speck.Draw(0, _batch.Indices.size());
        }
    }
}

void RenderPass::SetState(bool isOpaque, Faces faces) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(isOpaque);
    SetEnabled(GL_BLEND, !isOpaque);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_CULL_FACE, faces != Faces::Both);
    glFrontFace(GL_CW);
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
}

const gl::Geometry& RenderPass::UploadedBatch() {
    if (!_batchGeometry) Shader::CreateGeometry(_batchGeometry);
    _batchGeometry.SetVertices(std::as_bytes(std::span(_batch.Vertices)), true);
    _batchGeometry.SetIndices(_batch.Indices, true);
    return _batchGeometry;
}

const gl::Texture& RenderPass::Blank() {
    // Made as a sprite's texture is, so that a software driver takes both for the same kind.
    if (!_blank) _blank.Upload({{4, 4}, std::vector(16, glm::u8vec4(255))}, {.HasMipmaps = true});
    return _blank;
}

const gl::Texture& RenderPass::Dot() {
    if (!_dot) _dot.Upload(RasterizeSvg(DotSvg).value(), {.HasMipmaps = true});
    return _dot;
}

}  // namespace knockabout
