/*
 * Prepares renderers once, when their object is created: one component clones a mesh's materials,
 * the other writes a sorting layer and order to whichever of its two renderers are set. Fields
 * changed after that have no effect, as nothing applies them again.
 */
#include "framework/components/renderer_setup.h"

#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace knockabout {
namespace {

constexpr float LiftPerOrder = 0.001f;

}  // namespace

void MaterialCloner::Describe(Fields<MaterialCloner>& fields) {
    fields.Add("meshRenderer", &MaterialCloner::_meshRenderer).Required();  // Its object's if left out.
}

void MaterialCloner::FillDefaults() {
    if (!_meshRenderer) _meshRenderer = GetComponent<MeshRenderer>();
}

void MaterialCloner::OnCreate() {
    _meshRenderer->CloneMaterials();
}

void SortingOrder::Describe(Fields<SortingOrder>& fields) {
    fields.Add("sortingRender", &SortingOrder::_sortingRender);
    fields.Add("sortingRenderName", &SortingOrder::_sortingRenderName);
    fields.Add("mesh", &SortingOrder::_mesh);
    fields.Add("spriteRenderer", &SortingOrder::_spriteRenderer);
    fields.Add("shouldChangeTransform", &SortingOrder::_shouldChangeTransform);
}

void SortingOrder::OnCreate() {
    for (Renderable* renderer : std::initializer_list<Renderable*>{_mesh.Get(), _spriteRenderer.Get()}) {
        if (!renderer) continue;
        renderer->SetSortingLayer(_sortingRenderName);
        renderer->SetSortingOrder(_sortingRender);
    }
    if (_shouldChangeTransform) {
        // Adds to the authored local position, so the offset runs along the parent's up axis.
        // Order 5 lifts by 0.005, and a negative order lowers the object by the same rule.
        Owner().SetLocalPosition(Owner().LocalPosition() +
                                 Axis::Up * (static_cast<float>(_sortingRender) * LiftPerOrder));
    }
}

}  // namespace knockabout
