#pragma once

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace knockabout {

class Sprite;

enum class BlendMode { Opaque, Transparent, Additive };

/// How a surface looks; by default white glossy plastic, which shows a mesh in its own colours.
class Material final : public Asset {
public:
    static void Describe(Fields<Material>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    Color Emission() const { return _emission; }
    void SetEmission(Color emission) { _emission = emission; }

    bool IsOpaque() const { return _blend == BlendMode::Opaque && _color.A >= 1; }

private:
    friend class RenderPass;

    Color _color;
    Color _emission{0, 0, 0};
    Ref<Sprite> _texture;
    Vector2 _tiling{1};
    Vector2 _offset{0};
    float _gloss = 0.6f;
    BlendMode _blend = BlendMode::Opaque;
    bool _isLit = true;
    bool _isDoubleSided = false;
    bool _receivesShadows = true;
    bool _receivesFog = true;
};

}  // namespace knockabout
