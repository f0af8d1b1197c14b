/*
 * Keeps the component in the renderer's list while it is enabled; an override of either hook must
 * call this one to keep that up.
 */
#include "engine/render/pass/renderable.h"

#include "engine/application.h"
#include "engine/fields/fields.h"
#include "engine/render/renderer.h"

namespace knockabout {

void Renderable::Describe(Fields<Renderable>& fields) {
    fields.Add("sortingLayer", &Renderable::_sortingLayer);
    fields.Add("sortingOrder", &Renderable::_sortingOrder);
}

void Renderable::OnEnable() {
    App().Rendering().Add(*this);
}

void Renderable::OnDisable() {
    App().Rendering().Remove(*this);
}

}  // namespace knockabout
