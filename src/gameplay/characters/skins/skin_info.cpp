/*
 * Describes the kinds of skin data and answers which element dresses a given slot. Controllers ask
 * SkinByType for an element, and a renderer element then applies itself through ApplyTo.
 */
#include "gameplay/characters/skins/skin_info.h"

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/levels/finish/fatality_end_receiver.h"

namespace knockabout {
namespace {

// A linear search in list order: of two elements with the same type, the second is never returned.
// The result points into the vector, so it is valid only until the list is changed; null means
// that the skin does not name the slot.
template <class Element>
const Element* FirstOfType(const std::vector<Element>& elements, SkinType type) {
    const auto found = std::ranges::find(elements, type, &Element::Type);
    return found != elements.end() ? &*found : nullptr;
}

}  // namespace

void ObjectSkinElement::Describe(Fields<ObjectSkinElement>& fields) {
    fields.Add("type", &ObjectSkinElement::Type);
    fields.Add("skinTemplate", &ObjectSkinElement::SkinTemplate);
}

void ObjectSkinInfo::Describe(Fields<ObjectSkinInfo>& fields) {
    fields.Add("skinElements", &ObjectSkinInfo::SkinElements);
}

const ObjectSkinElement* ObjectSkinInfo::SkinByType(SkinType type) const {
    return FirstOfType(SkinElements, type);
}

void RendererSkinElement::Describe(Fields<RendererSkinElement>& fields) {
    fields.Add("type", &RendererSkinElement::Type);
    fields.Add("mesh", &RendererSkinElement::Mesh);
    fields.Add("materials", &RendererSkinElement::Materials);
    fields.Add("skinnedRenderer", &RendererSkinElement::SkinnedRenderer);
    fields.Add("visibility", &RendererSkinElement::Visibility);
}

// Mesh and materials are independent, so an element with materials alone recolours a part and
// keeps its shape. Visibility and SkinnedRenderer are not applied here; it is up to the calling
// controller to act on them.
void RendererSkinElement::ApplyTo(MeshRenderer& renderer) const {
    if (Mesh) renderer.SetMesh(Mesh);
    if (!Materials.empty()) renderer.SetMaterials(Materials);
}

void RendererSkinInfo::Describe(Fields<RendererSkinInfo>& fields) {
    fields.Add("skinElements", &RendererSkinInfo::SkinElements);
}

const RendererSkinElement* RendererSkinInfo::SkinByType(SkinType type) const {
    return FirstOfType(SkinElements, type);
}

void SetsRendererSkinInfo::Describe(Fields<SetsRendererSkinInfo>& fields) {
    // Brings in the skinElements of the base, so one record holds both the parts and, under
    // objectSkinInfo, the attached objects.
    fields.Inherit<RendererSkinInfo>();
    fields.Add("objectSkinInfo", &SetsRendererSkinInfo::ObjectSkinInfo);
}

void FatalitySkinInfo::Describe(Fields<FatalitySkinInfo>& fields) {
    fields.Add("timeline", &FatalitySkinInfo::Timeline).Required();
}

// Dereferences Timeline, so it relies on that field being set, which Describe marks as required.
void FatalitySkinInfo::Validate() const {
    if (!HasFatalityEnd(*Timeline))
        RefuseField("timeline", "has no FatalityEndMarker, so the fatality would never end");
}

}  // namespace knockabout
