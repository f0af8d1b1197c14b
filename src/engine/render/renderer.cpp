/*
 * Draws each camera's picture in order of depth, starting at the last camera that clears the
 * screen. For each one it collects what is visible into the queue, paints the shadow map if
 * needed, then clears and draws the solid things, the sky and the rest. The workspace's queue,
 * caster list and shadow map are reused by each picture, so collecting, shadows and drawing must
 * finish for one camera before the next begins.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <numbers>
#include <ranges>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/pass/render_pass.h"
#include "engine/render/pass/renderable.h"

namespace knockabout {
namespace {

constexpr std::array<RenderQuality, 3> QualityLevels{{{512, false}, {1024, false}, {1024, true}}};
/// The share of the ambient light that reaches a face from below.
constexpr Vector4 GroundBounce{0.94f, 0.86f, 0.82f, 1};

/// The sun's view of the ball in front of the camera where shadows are shown.
View SunViewFor(const View& view, const Sunlight& sun, int mapSize) {
    const float radius = sun.ShadowDistance / 2;
    // The ball's width is spread over the texels that lie inside the margins, not over the whole
    // map.
    const float texel = 2 * radius / static_cast<float>(mapSize - 2 * gl::ShadowMap::Margin);
    // A nearly vertical sun is almost parallel to the usual up axis, which would leave the
    // sideways axis undefined.
    const Quaternion rotation =
        LookRotation(sun.Direction, std::abs(sun.Direction.y) > 0.99f ? Axis::Forward : Axis::Up);
    // It moves in whole texels, or the edges of shadows would crawl as the camera moves.
    const Vector3 center = glm::conjugate(rotation) * (view.Position + view.Forward * radius);
    // Rounding happens in the sun's own axes and is then turned back to the world: with texels of
    // 0.05, 1.23 becomes 1.25. The depth range reaches a further radius beyond the ball at both
    // ends, so casters between it and the sun are kept.
    return {rotation * (glm::round(center / texel) * texel), rotation,
            glm::orthoLH_NO(-radius, radius, -radius, radius, -2 * radius, 2 * radius), glm::ivec2(mapSize)};
}

// The terms are a constant, a factor of distance, and the exponents for distance and its square.
// Linear fog from 10 to 30 metres gives 1.5 - 0.05d, which is 1 at the start and 0 at the end.
Vector4 FogTerms(const FogSettings& fog) {
    if (!fog.IsFog) return {1, 0, 0, 0};
    // Keeps the linear terms finite when the end is not beyond the start.
    const float range = std::max(fog.End - fog.Start, 0.001f);
    // The logarithm turns a power of e into a power of 2.
    const float rate = fog.Density * std::numbers::log2e_v<float>;
    switch (fog.Mode) {
        case FogMode::Exponential: return {1, 0, rate, 0};
        case FogMode::ExponentialSquared: return {1, 0, 0, rate * fog.Density};
        default: return {fog.End / range, -1 / range, 0, 0};
    }
}

gl::SceneUniforms UniformsFor(const View& view, const Environment& environment, const Sunlight& sun) {
    // Faces halfway between the way to the sun and the way back to the viewer. The view's right
    // serves as the up hint, which is why the rotated up axis below is the one that runs across.
    const Quaternion glint = LookRotation(-sun.Direction - view.Forward, view.Right);
    return {.Eye = view.IsOrthographic() ? Vector4(-view.Forward, 0) : Vector4(view.Position, 1),
            .DepthPlane = {view.Forward, view.DepthOf(Vector3(0))},
            .ToSun = {-sun.Direction, 0},
            .GlintAcross = {glint * Axis::Up, 0},
            .GlintUp = {glint * Axis::Right, 0},
            .SunColor = sun.Tint.ToVector(),
            .AmbientAbove = environment.Ambient.ToVector(),
            .AmbientBelow = environment.Ambient.ToVector() * GroundBounce,
            .RimColor = sun.Rim.ToVector(),
            .FogColor = environment.Fog.Color.ToVector(),
            .Fog = FogTerms(environment.Fog)};
}

/// Over the viewer's left shoulder, wherever the camera looks.
Sunlight StudioLight(const View& view) {
    return {.Direction = glm::normalize(view.Right * 0.45f - view.Up * 0.6f + view.Forward * 0.65f)};
}

void Clear(const Camera& camera, bool hasSky) {
    const Color color = camera.BackgroundColor();
    glClearColor(color.R, color.G, color.B, 1);
    // Clearing depth obeys the depth mask, which see-through surfaces and the sky leave off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (hasSky || camera.Clear() == ClearMode::Depth ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

/// What drawing keeps from frame to frame, so that a steady frame allocates nothing.
struct Renderer::Workspace {
    DrawQueue Queue;
    std::vector<Renderable*> ShadowCasters;
    // Must stand before `Pass`, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    Material DefaultMaterial;
    RenderPass Pass{DefaultMaterial};
    gl::ShadowMap Shadows;
};

Renderer::Renderer() : _workspace(std::make_unique<Workspace>()) {}

// Defined here because the unique pointer needs the complete `Workspace` to delete it.
Renderer::~Renderer() = default;

void Renderer::SetQualityLevel(int level) {
    _qualityLevel = std::clamp(level, 0, static_cast<int>(QualityLevels.size()) - 1);
}

// Searches from the back, so the camera drawn last wins; null when none uses the scene's lighting.
Camera* Renderer::WorldCamera() const {
    for (Camera* camera : _cameras | std::views::reverse) {
        if (camera->UsesSceneLighting()) return camera;
    }
    return nullptr;
}

void Renderer::Add(Camera& camera) {
    // A camera goes after those of equal depth, and so is drawn over them.
    _cameras.insert(std::ranges::upper_bound(_cameras, camera.Depth(), {}, &Camera::Depth), &camera);
}

void Renderer::Add(Renderable& renderable) {
    renderable._listIndex = _renderables.size();
    _renderables.push_back(&renderable);
}

// The last entry moves into the gap, so removal takes constant time but changes the list's order:
// taking A from A, B, C leaves C, B. The renderable must be in the list, or its index would point
// at another's place.
void Renderer::Remove(Renderable& renderable) {
    _renderables.back()->_listIndex = renderable._listIndex;
    _renderables[renderable._listIndex] = _renderables.back();
    _renderables.pop_back();
}

void Renderer::Draw(const std::function<void()>& beforeSurfaces) {
    // Whatever comes before the last camera that clears the screen would never be seen.
    size_t first = _cameras.size();
    while (first > 0 && _cameras[first - 1]->Clear() == ClearMode::Depth) --first;
    // The search stops one past the clearing camera. With modes Sky, Sky, Depth it ends at 2, and
    // drawing starts from camera 1.
    if (first > 0) {
        --first;
    } else {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The first picture takes the callback and leaves null behind, so it runs once however many
    // cameras there are.
    const std::function<void()>* pending = beforeSurfaces ? &beforeSurfaces : nullptr;
    for (const Camera* camera : std::span(_cameras).subspan(first))
        DrawPicture(*camera, std::exchange(pending, nullptr));
    // With no camera there is no surface to come, but the caller may still be waiting to be told so.
    if (pending) (*pending)();
}

RenderQuality Renderer::Quality() const {
    return _pipeline ? *_pipeline : QualityLevels[_qualityLevel];
}

void Renderer::DrawPicture(const Camera& camera, const std::function<void()>* beforeSurfaces) {
    const View view = camera.GetView();
    const RenderQuality quality = Quality();
    gl::SceneUniforms scene;
    if (camera.UsesSceneLighting()) {
        const Sunlight sun = _suns.empty() ? Sunlight() : _suns.back()->Light();
        const View sunView = SunViewFor(view, sun, quality.ShadowMapSize);
        const float texel = 1.0f / static_cast<float>(quality.ShadowMapSize);
        // Fills the caster list that `DrawShadows` reads, so it has to come first.
        Collect(camera, view, &sunView);
        DrawShadows(sunView);
        scene = UniformsFor(view, _environment, sun);
        scene.Shadow = {sun.ShadowStrength, texel, texel * sun.ShadowDistance, 5 / sun.ShadowDistance};
        // Takes the sun's clip range of -1 to 1 to the part of the map inside the margins, and
        // depth to 0 to 1.
        const float half = 0.5f - gl::ShadowMap::Margin * texel;
        scene.WorldToShadow = ComposeMatrix(Vector3(0.5f), NoRotation, {half, half, 0.5f}) * sunView.ViewProjection;
    } else {
        Collect(camera, view, nullptr);
        // The shader always reads the map, so it is pointed at the empty margin.
        if (!_workspace->Shadows) DrawShadows(SunViewFor(view, {}, quality.ShadowMapSize));
        scene = UniformsFor(view, {}, StudioLight(view));
        scene.WorldToShadow = Matrix4(0);
    }

    // Runs after the shadow map and before anything is cleared or drawn for the picture.
    if (beforeSurfaces) (*beforeSurfaces)();

    RenderPass& pass = _workspace->Pass;
    glViewport(0, 0, view.Size.x, view.Size.y);
    const bool hasSky = camera.Clear() == ClearMode::Sky && _environment.Skybox;
    Clear(camera, hasSky);
    pass.BeginPicture(view, scene, quality.HasSoftShadows);
    if (std::exchange(_shouldWarmUp, false)) pass.WarmUp();
    const std::vector<DrawQueue::Item>& items = _workspace->Queue.Sorted();
    auto item = items.begin();
    // Sorting puts these items at the front, so one iterator serves both loops and the sky falls
    // between them.
    for (; item != items.end() && item->GoesBeforeSky(); ++item) item->Target->Draw(pass);
    if (hasSky) pass.DrawSky(*_environment.Skybox);
    for (; item != items.end(); ++item) item->Target->Draw(pass);
}

void Renderer::Collect(const Camera& camera, const View& view, const View* sunView) {
    DrawQueue& queue = _workspace->Queue;
    queue.Begin(camera);
    _workspace->ShadowCasters.clear();
    // Sources go first so that their claims are known to the loop below; their items also win ties
    // by arriving earlier.
    for (DrawSource* source : _sources) source->Collect(queue);
    for (Renderable* renderable : _renderables) {
        if (!camera.CullingMask().Contains(renderable->Owner().Layer()) || queue.IsClaimed(*renderable)) continue;
        const std::optional<BoundingSphere> bounds = renderable->WorldBounds();
        if (!bounds) continue;
        // Tested before the camera's own culling, because a thing outside the picture can still
        // throw a shadow into it.
        if (sunView && renderable->CastsShadows() && sunView->Sees(*bounds)) {
            _workspace->ShadowCasters.push_back(renderable);
        }
        if (!view.Sees(*bounds)) continue;
        // A solid thing counts from its far edge, which puts floors and walls after what stands in front of them.
        const bool isOpaque = renderable->IsOpaque();
        // A wall centred at 10 metres with radius 8 counts as 18, and so follows a crate at 12
        // with radius 1, which counts as 13.
        const float depth = view.DepthOf(bounds->Center) + (isOpaque ? bounds->Radius : 0);
        queue.Add(*renderable, {renderable->GetSortingLayer(), renderable->GetSortingOrder(), depth, isOpaque});
    }
}

void Renderer::DrawShadows(const View& sunView) {
    _workspace->Shadows.Begin(sunView.Size.x);
    _workspace->Pass.BeginShadows(sunView);
    for (Renderable* caster : _workspace->ShadowCasters) caster->Draw(_workspace->Pass);
    _workspace->Shadows.End(gl::SurfaceShader::ShadowUnit);
}

}  // namespace knockabout
