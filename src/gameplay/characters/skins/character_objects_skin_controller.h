#pragma once

#include <vector>

#include "gameplay/characters/skins/character_skin_controller_base.h"

namespace knockabout {

/// Fastens copies of a skin's templates to points on the body. A slot holds one thing at a time.
class CharacterObjectsSkinController final : public CharacterSkinControllerBase {
public:
    struct SkinContainerInfo {
        static void Describe(Fields<SkinContainerInfo>& fields);

        void Clear();

        knockabout::SkinType SkinType = knockabout::SkinType::None;
        std::vector<Ref<SceneObject>> SkinPoint;
        std::vector<Ref<SceneObject>> CreatedObjects;
    };

    static void Describe(Fields<CharacterObjectsSkinController>& fields);
    void FillDefaults() override;

    void SetSkin(const SkinInfo& skinInfo, bool shouldDisableOther) override;
    void ClearAll();
    const std::vector<SkinContainerInfo>& SkinContainers() const { return _skinContainers; }

private:
    std::vector<SkinContainerInfo> _skinContainers;
};

}  // namespace knockabout
