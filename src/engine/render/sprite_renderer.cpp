/*
 * Draws a sprite as one tinted quad centred on its object, with the same half size giving both the
 * quad and its bounding sphere.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/fields/fields.h"
#include "engine/render/pass/render_pass.h"

namespace knockabout {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderable>();
    fields.Add("sprite", &SpriteRenderer::_sprite);
    fields.Add("color", &SpriteRenderer::_color);
    fields.Add("width", &SpriteRenderer::_width).Above(0);  // Metres; the height follows from the picture.
    fields.Add("additive", &SpriteRenderer::_isAdditive);
}

std::optional<BoundingSphere> SpriteRenderer::WorldBounds() const {
    if (!_sprite || _color.A <= 0) return std::nullopt;
    return BoundingSphere{Vector3(0), glm::length(HalfSize())}.Transformed(Owner().DrawMatrix());
}

void SpriteRenderer::Draw(RenderPass& pass) {
    if (!_sprite) return;
    const Matrix4 transform = Owner().DrawMatrix();
    const Vector2 half = HalfSize();
    // Columns 0 and 1 of the matrix are the object's X and Y axes with its scale, and column 3 is
    // its position.
    pass.BeginBatch().AddQuad(transform[3], transform[0] * half.x, transform[1] * half.y, ToTint(_color.ToVector()));
    pass.DrawSpriteBatch(_sprite, _isAdditive);
}

// Needs a sprite, so callers test for one first. A picture of 200 by 100 with a width of 2 gives
// (1, 0.5).
Vector2 SpriteRenderer::HalfSize() const {
    return _sprite->Size() * (_width / _sprite->Size().x / 2);
}

}  // namespace knockabout
