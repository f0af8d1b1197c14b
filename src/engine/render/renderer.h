#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/debug_lines.h"
#include "engine/render/environment.h"

namespace knockabout {

class Camera;
class DrawSource;
class Renderable;
struct View;

/// Draws the enabled cameras' pictures. It touches OpenGL only in `Draw`, so the game runs the same without a display.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// The sky, ambient light and fog, to read and to change.
    Environment& GetEnvironment() { return _environment; }
    DebugLines& Lines() { return _lines; }

    /// From 0, the cheapest, to 2, which is the default; anything beyond counts as the nearest.
    int QualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int level);
    /// What the level or the pipeline asks for.
    RenderQuality Quality() const;
    RenderPipeline* Pipeline() const { return _pipeline; }
    void SetPipeline(RenderPipeline* pipeline) { _pipeline = pipeline; }

    /// The enabled cameras, in the order they draw.
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    /// The camera whose picture of the world is on the screen; none when only the interface is.
    Camera* WorldCamera() const;

    /// The enabled ones, in no order.
    const std::vector<Renderable*>& Renderables() const { return _renderables; }

    /// A source must be removed before it goes, unless nothing is drawn after that.
    void AddSource(DrawSource& source) { _sources.push_back(&source); }
    void RemoveSource(DrawSource& source) { std::erase(_sources, &source); }

    /// Draws on the open display, at the application's screen size. `beforeSurfaces` is called once, when the first
    /// camera's shadows are drawn and before anything else, or at the end when there is no camera.
    void Draw(const std::function<void()>& beforeSurfaces = {});
    /// Has the next `Draw` compile every kind of surface, so that none stalls the game when it first appears. That can
    /// take most of a second on a first run: ask while the screen is covered.
    void RequestWarmUp() { _shouldWarmUp = true; }

    // For the components, as they are enabled and disabled.
    void Add(Camera& camera);
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Add(Sun& sun) { _suns.push_back(&sun); }
    void Remove(Sun& sun) { std::erase(_suns, &sun); }
    void Add(Renderable& renderable);
    void Remove(Renderable& renderable);

private:
    struct Workspace;

    void DrawPicture(const Camera& camera, const std::function<void()>* beforeSurfaces);
    void Collect(const Camera& camera, const View& view, const View* sunView);
    void DrawShadows(const View& sunView);

    Environment _environment;
    int _qualityLevel = 2;
    bool _shouldWarmUp = false;
    Ref<RenderPipeline> _pipeline;
    std::vector<Camera*> _cameras;
    std::vector<Sun*> _suns;
    std::vector<Renderable*> _renderables;
    std::vector<DrawSource*> _sources;
    std::unique_ptr<Workspace> _workspace;
    // Last, since it leaves the list of sources as it goes.
    DebugLines _lines{*this};
};

}  // namespace knockabout
