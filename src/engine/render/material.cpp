/*
 * Ties the names under which a material is written in content to its members, with limits where a
 * value has them; members that are not mentioned there have their defaults in the class.
 */
#include "engine/render/material.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"

namespace knockabout {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::_color);  // An opacity below 1 makes it transparent.
    fields.Add("emission", &Material::_emission);
    fields.Add("texture", &Material::_texture);
    fields.Add("tiling", &Material::_tiling);  // Repeats of the texture across a piece.
    fields.Add("offset", &Material::_offset);
    fields.Add("gloss", &Material::_gloss).Between(0, 2);
    // Not the whole answer to IsOpaque: with Opaque here and a colour of opacity 0.5 a material
    // still counts as not opaque.
    fields.Add("blend", &Material::_blend);
    fields.Add("lit", &Material::_isLit);
    fields.Add("doubleSided", &Material::_isDoubleSided);
    fields.Add("receivesShadows", &Material::_receivesShadows);
    fields.Add("receivesFog", &Material::_receivesFog);
}

}  // namespace knockabout
