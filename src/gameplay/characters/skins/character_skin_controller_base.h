#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"
#include "gameplay/characters/skins/skin_info.h"

namespace knockabout {

class CharacterSkinControllerBase;

/// Decides what a controller puts on. A model without one is dressed by whoever made it.
class CharacterSkinControllerImplementationBase : public Component, public IFullInititable {
public:
    /// Known from the controller's `Initialize` on.
    CharacterSkinControllerBase& SkinController() const { return *_skinController; }
    void SetSkinController(CharacterSkinControllerBase& controller);

    void Initialize() override {}
    void Dispose() override {}
    virtual void SetSkin(const SkinInfo& /*skinInfo*/, bool /*shouldDisableOther*/) {}
    virtual void ClearSkin() {}

private:
    Ref<CharacterSkinControllerBase> _skinController;
};

/// Puts skins on a model. Each operation is passed on to the implementation, if there is one.
class CharacterSkinControllerBase : public Component, public IFullInititable {
public:
    static void Describe(Fields<CharacterSkinControllerBase>& fields);

    void Initialize() override;
    void Dispose() override;
    /// Slots that the skin does not name keep their look, or are hidden with `shouldDisableOther`.
    virtual void SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther);
    virtual void ClearSkin();

private:
    Ref<CharacterSkinControllerImplementationBase> _implementation;
    bool _hasImplementation = false;
};

}  // namespace knockabout
