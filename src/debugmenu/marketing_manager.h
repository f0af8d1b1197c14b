#pragma once

#include <memory>
#include <vector>

#include "debugmenu/elements.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout::Marketing {

class MarketingBuilder;
class MarketingMenuElement;
class MarketingSettingsElement;

/// The testers' menu: either its floating button or its panel is on screen. It saves nothing.
class MarketingManager final : public SceneSingleton<MarketingManager> {
public:
    static void Describe(Fields<MarketingManager>& fields);

    void Initialize() override;

    /// Appends a row to the panel.
    void AddElement(std::unique_ptr<ElementBase> element);
    void SwitchSettingsActivity(bool isActive);

    MarketingMenuElement& GetMarketingMenuElement() const { return *_marketingMenuElement; }
    MarketingBuilder* Builder() const { return _builder; }

private:
    Ref<MarketingSettingsElement> _marketingSettingsElement;
    Ref<SceneObject> _elementsRoot;
    Ref<UiElementsContainer> _uiElementsContainer;
    Ref<MarketingMenuElement> _marketingMenuElement;
    Ref<MarketingBuilder> _builder;
    std::vector<std::unique_ptr<ElementBase>> _elements;
};

}  // namespace knockabout::Marketing
