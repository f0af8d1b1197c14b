#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/gl/objects.h"

namespace knockabout::gl {

/// What is the same for everything in one camera's picture. Mirrors `uScene` in the shader.
struct SceneUniforms {
    /// A point, or with w = 0 the direction towards an orthographic camera.
    glm::vec4 Eye;
    /// Its dot product with a point is how far in front of the camera that is.
    glm::vec4 DepthPlane;
    glm::vec4 ToSun;
    /// Square to the normal that mirrors the sun into the camera, and to each other.
    glm::vec4 GlintAcross;
    glm::vec4 GlintUp;
    glm::vec4 SunColor;
    glm::vec4 AmbientAbove;
    glm::vec4 AmbientBelow;
    glm::vec4 RimColor;
    glm::vec4 FogColor;
    /// At depth d the air lets through clamp(x + y d) * 2^-(z d + w d d).
    glm::vec4 Fog;
    /// Strength; one texel in the map; metres that a look-up stands off its surface; 5 over the depth where they end.
    glm::vec4 Shadow;
    glm::mat4 WorldToShadow;
};

/// What differs from one draw to the next. Mirrors `uSurface` in the shader.
struct SurfaceUniforms {
    glm::mat4 LocalToClip{1};
    glm::mat4 LocalToWorld{1};
    glm::mat4 NormalToWorld{1};
    glm::vec4 Color{1};
    glm::vec4 Emission{0};
    /// Tiling, then offset.
    glm::vec4 UvTransform{1, 1, 0, 0};
    /// Gloss; 1 to cover what is behind or 0 to add to it; how far shadows fall on it; how far fog hides it.
    glm::vec4 Finish{0, 1, 1, 1};
};

/// The one shader of the 3D picture, compiled in as few variants as are really used.
class SurfaceShader {
public:
    enum Feature { Lit = 1, Textured = 2, DepthOnly = 4, Backdrop = 8 };
    static constexpr int ShadowUnit = 1;

    /// Gives `geometry` the layout of `Vertex`.
    static void CreateGeometry(Geometry& geometry);

    void SetScene(const SceneUniforms& scene, bool hasSoftShadows);
    /// `features` is a set of `Feature` flags.
    void Use(int features, const SurfaceUniforms& surface);

private:
    static constexpr int SoftShadows = 16;

    struct Variant {
        gl::Program Program;
        int SceneLocation = -1;
        int SurfaceLocation = -1;
        bool HasScene = false;
    };

    std::array<Variant, 32> _variants;
    SceneUniforms _scene{};
    bool _hasSoftShadows = true;
};

}  // namespace knockabout::gl
