/*
 * Forwards each operation on a controller to an optional implementation component. Initialize
 * comes first: it links the two and sets the flag that the other methods test.
 */
#include "gameplay/characters/skins/character_skin_controller_base.h"

#include "engine/fields/fields.h"

namespace knockabout {

void CharacterSkinControllerImplementationBase::SetSkinController(CharacterSkinControllerBase& controller) {
    _skinController = &controller;
}

void CharacterSkinControllerBase::Describe(Fields<CharacterSkinControllerBase>& fields) {
    fields.Add("implementation", &CharacterSkinControllerBase::_implementation);
}

void CharacterSkinControllerBase::Initialize() {
    // Until this is set, SetSkin, ClearSkin and Dispose pass nothing on, even if an implementation
    // is assigned.
    _hasImplementation = _implementation != nullptr;
    if (!_hasImplementation) return;
    // The link has to precede the implementation's Initialize, which may already call
    // SkinController, and that dereferences it.
    _implementation->SetSkinController(*this);
    _implementation->Initialize();
}

void CharacterSkinControllerBase::Dispose() {
    if (_hasImplementation) _implementation->Dispose();
}

void CharacterSkinControllerBase::SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) {
    if (_hasImplementation) _implementation->SetSkin(skinInfo, shouldDisableOther);
}

void CharacterSkinControllerBase::ClearSkin() {
    if (_hasImplementation) _implementation->ClearSkin();
}

}  // namespace knockabout
