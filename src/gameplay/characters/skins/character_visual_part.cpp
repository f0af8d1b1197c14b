/*
 * Switches a model piece's spring bones and particles between world and interface behaviour: the
 * clock they run on and, for particles, the sorting layer and order. The original sorting orders
 * are recorded before the first change, and every switch is computed from them.
 */
#include "gameplay/characters/skins/character_visual_part.h"

#include "engine/animation/spring_bone.h"
#include "engine/fields/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace knockabout {
namespace {

constexpr int UiOrderOffset = 11;

// Searches only when the list is empty, so a list filled by hand is kept as it is, even if it
// names just some of the components below.
template <class T>
void FillFrom(SceneObject& root, std::vector<Ref<T>>& components) {
    if (!components.empty()) return;
    const std::vector<T*> found = root.GetComponentsInChildren<T>();
    components.assign(found.begin(), found.end());
}

}  // namespace

void CharacterVisualPart::Describe(Fields<CharacterVisualPart>& fields) {
    // A list left empty means all that are found below.
    fields.Add("renderers", &CharacterVisualPart::_renderers);
    fields.Add("bones", &CharacterVisualPart::_bones);
    fields.Add("particles", &CharacterVisualPart::_particles);
}

void CharacterVisualPart::FillDefaults() {
    FillFrom(Owner(), _renderers);
    FillFrom(Owner(), _bones);
    FillFrom(Owner(), _particles);
}

// The orders are read from the systems on the first call and then kept. That call must come before
// anything alters them, or the altered values would be taken for the defaults.
const std::vector<CharacterVisualPart::OrderingInfo>& CharacterVisualPart::ParticlesOrdering() {
    if (_particlesOrdering.empty()) {
        for (const Ref<ParticleSystem>& system : _particles)
            _particlesOrdering.push_back({system, system->GetSortingOrder()});
    }
    return _particlesOrdering;
}

void CharacterVisualPart::SetVisibilityType(VisualPartVisibilityType type) {
    const bool isUi = type == VisualPartVisibilityType::Ui;
    for (const Ref<SpringBone>& bone : _bones) bone->SetRealTime(isUi);
    for (const auto& [system, defaultOrder] : ParticlesOrdering()) {
        system->SetSortingLayer(isUi ? SortingLayer::GUI : SortingLayer::Default);
        // Adding to the recorded order, not the current one, keeps repeated calls from
        // accumulating: an order of 3 becomes 14 in the interface, stays 14 on a second call, and
        // returns to 3 with Default.
        system->SetSortingOrder(defaultOrder + (isUi ? UiOrderOffset : 0));
        system->SetUsesRealTime(isUi);
    }
}

}  // namespace knockabout
