#pragma once

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class CharacterBase;

/// One of a fighter's controllers. Left empty in content, its fighter is the one on its object or above.
class CharacterComponent : public Component, public IFullInititable {
public:
    static void Describe(Fields<CharacterComponent>& fields);
    void FillDefaults() override;

    CharacterBase& Character() const { return *_character; }

    void Initialize() override {}
    void Dispose() override {}

private:
    Ref<CharacterBase> _character;
};

}  // namespace knockabout
