#pragma once

#include <vector>

namespace knockabout {

class Camera;
class Renderable;
class RenderPass;

enum class SortingLayer { Default, GUI };

/// When something is drawn within a camera's picture. The solid things of the default layer come first, then the sky,
/// then all else by layer, by order, and from far to near.
struct DrawOrder {
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    /// Metres in front of the camera.
    float Depth = 0;
    bool IsOpaque = false;
};

class Drawable {
public:
    /// Sets all the OpenGL state it depends on (program, blending, depth test, culling), and need restore none of it.
    virtual void Draw(RenderPass& pass) = 0;

protected:
    ~Drawable() = default;
};

/// What one camera is about to draw.
class DrawQueue {
public:
    struct Item {
        Drawable* Target;
        DrawOrder Order;
        int Arrival;

        bool GoesBeforeSky() const { return Order.IsOpaque && Order.Layer == SortingLayer::Default; }
    };

    void Begin(const Camera& camera);
    const Camera& GetCamera() const { return *_camera; }

    /// Items that tie are drawn in the order they were added.
    void Add(Drawable& drawable, const DrawOrder& order);
    /// Leaves a model or particle system out of this camera's picture: the caller will call its `Draw` itself.
    void Claim(Renderable& renderable) const;
    bool IsClaimed(const Renderable& renderable) const;

    const std::vector<Item>& Sorted();

private:
    const Camera* _camera = nullptr;
    unsigned _picture = 0;
    std::vector<Item> _items;
};

/// Something beside the renderables that draws into cameras' pictures, as the interface does.
class DrawSource {
public:
    /// Called for each camera, before the renderables are added.
    virtual void Collect(DrawQueue& queue) = 0;

protected:
    ~DrawSource() = default;
};

}  // namespace knockabout
