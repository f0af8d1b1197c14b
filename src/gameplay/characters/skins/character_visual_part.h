#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace knockabout {

class MeshRenderer;
class ParticleSystem;
class SpringBone;

/// Whether a model stands in the world or inside the interface.
enum class VisualPartVisibilityType { Default = 0, Ui = 1 };

/// Goes on a piece of a model that swings or sparkles. In the interface that has to go on while the game stands still,
/// and be drawn above the panels.
class CharacterVisualPart final : public Component {
public:
    struct OrderingInfo {
        Ref<ParticleSystem> Renderer;
        int DefaultOrder = 0;
    };

    static void Describe(Fields<CharacterVisualPart>& fields);
    void FillDefaults() override;

    /// The sorting orders as authored.
    const std::vector<OrderingInfo>& ParticlesOrdering();
    void SetVisibilityType(VisualPartVisibilityType type);

private:
    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<Ref<SpringBone>> _bones;
    std::vector<Ref<ParticleSystem>> _particles;

    std::vector<OrderingInfo> _particlesOrdering;
};

}  // namespace knockabout
