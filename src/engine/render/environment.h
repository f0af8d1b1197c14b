#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace knockabout {

/// The backdrop, from a ".sky" file: a gradient from below the horizon to above it.
class Sky final : public Asset {
public:
    static void Describe(Fields<Sky>& fields);

    Color ColorTowards(Vector3 direction) const;

private:
    Color _top;
    Color _horizon;
    std::optional<Color> _bottom;
    float _spread = 30;
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

/// `Start` and `End`, in metres from the camera, serve the linear mode; `Density`, per metre, the other two.
struct FogSettings {
    static void Describe(Fields<FogSettings>& fields);

    bool IsFog = false;
    knockabout::Color Color;
    FogMode Mode = FogMode::Linear;
    float Density = 0.01f;
    float Start = 20;
    float End = 100;
};

/// The surroundings of whatever is drawn now. See `Renderer::GetEnvironment`.
struct Environment {
    /// Without one, a camera shows its background colour.
    Ref<Sky> Skybox;
    /// The light that reaches a top face in shadow. With the sun it should come to about white.
    Color Ambient{0.68f, 0.70f, 0.80f};
    FogSettings Fog;
};

/// Sets the environment whenever it is enabled, for a place that is no level's location.
class SceneEnvironment final : public Component {
public:
    static void Describe(Fields<SceneEnvironment>& fields);

    void OnEnable() override;

private:
    Ref<Sky> _sky;
    Color _ambient = Environment().Ambient;
    FogSettings _fog;
};

/// The one light that casts shadows.
struct Sunlight {
    static void Describe(Fields<Sunlight>& fields);

    Vector3 Direction = glm::normalize(Vector3(0.45f, -0.8f, 0.35f));
    Color Tint{0.36f, 0.33f, 0.22f};
    Color Rim{0.55f, 0.62f, 0.75f};
    float ShadowStrength = 1;
    float ShadowDistance = 30;
};

/// Shines along its object's +Z. The one enabled last counts; without any, a default sun stands high on the left.
class Sun final : public Component, private Sunlight {
public:
    static void Describe(Fields<Sun>& fields);

    Sunlight Light() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Fields<Sun>;
};

/// What a quality level costs and gives.
struct RenderQuality {
    static void Describe(Fields<RenderQuality>& fields);

    int ShadowMapSize = 1024;
    bool HasSoftShadows = true;
};

/// Quality settings of a device tier's own, which go before those of the quality level.
class RenderPipeline final : public Asset, public RenderQuality {
public:
    static void Describe(Fields<RenderPipeline>& fields);
};

}  // namespace knockabout
