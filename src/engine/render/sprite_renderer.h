#pragma once

#include "engine/core/color.h"
#include "engine/render/pass/renderable.h"
#include "engine/render/sprite.h"

namespace knockabout {

/// An unlit picture standing in the world, in its object's XY plane. It reads the right way round from -Z.
class SpriteRenderer final : public Renderable {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    Sprite* GetSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    std::optional<BoundingSphere> WorldBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    Vector2 HalfSize() const;

    Ref<Sprite> _sprite;
    Color _color;
    float _width = 1;
    bool _isAdditive = false;
};

}  // namespace knockabout
