#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/values/objects_switcher.h"

namespace knockabout {

class Button;
class CustomContentSizeFitter;
class IdleCard;
class Image;
class Text;

/// Shows one upgrade card, and asks for its next level when it is tapped.
class IdleCardUi final : public Component {
public:
    static void Describe(Fields<IdleCardUi>& fields);

    IdleCard* CardData() const { return _cardData; }

    void InitCard(IdleCard& card);
    void ClickButton();
    void UpdateCard();

private:
    Ref<Button> _button;
    Ref<Text> _headerText;
    Ref<Text> _levelInfoText;
    Ref<Text> _priceText;
    Ref<Image> _backgroundImage;
    Ref<Image> _iconImage;
    ObjectsSwitcher _coinPriceSwitcher;
    std::vector<Ref<CustomContentSizeFitter>> _contentSizeFitters;

    Ref<IdleCard> _cardData;
};

}  // namespace knockabout
