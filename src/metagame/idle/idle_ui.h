#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class IdleCard;
class IdleCardUi;

/// A strip of upgrade cards for any screen. Cards that it has no place for are not shown, and spare places are hidden.
class IdleUi final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<IdleUi>& fields);

    void Create() override;
    void Show() override;
    void UpdateCards(const std::vector<IdleCard>& cards);

    void OnEnable() override;
    void OnDisable() override;

private:
    IdleCardUi* GetCardForType(std::string_view type) const;

    std::vector<Ref<IdleCardUi>> _idleCards;
    bool _isInited = false;
};

}  // namespace knockabout
