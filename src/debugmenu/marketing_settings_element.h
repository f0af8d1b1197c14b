#pragma once

#include "engine/scene/component.h"

namespace knockabout {
class Button;
class Canvas;
}  // namespace knockabout

namespace knockabout::Marketing {

/// The panel that holds the rows.
class MarketingSettingsElement final : public Component {
public:
    static void Describe(Fields<MarketingSettingsElement>& fields);

    Event<> OnClose;

    void SwitchActivity(bool isActive);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Canvas> _canvas;
    Ref<Button> _closeButton;
};

}  // namespace knockabout::Marketing
