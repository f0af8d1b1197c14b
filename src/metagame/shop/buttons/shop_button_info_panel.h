#pragma once

#include <string>

#include "engine/scene/component.h"

namespace knockabout {

class Button;
class Image;
class RectTransform;
class Sprite;
class Text;

enum class TextPanelTypes { Info = 0, Action = 1, PriceMainCurrency = 2, PricePremiumCurrency = 3, PriceAds = 4 };

/// The strip under a skin's icon: a price, something to do, or just a word.
class ShopButtonInfoPanelBase final : public Component {
public:
    static void Describe(Fields<ShopButtonInfoPanelBase>& fields);
    void FillDefaults() override;

    RectTransform& GetRectTransform() const { return *_rectTransform; }

    /// Every type but `Info` can be tapped.
    void SetTextPanel(TextPanelTypes type, const std::string& text);
    void SetTextInfo(const std::string& text);
    void SetTextPrice(const std::string& text, Sprite* sprite);

private:
    void ShowPrice(bool isPrice);

    Ref<Text> _textInfo;
    Ref<Text> _textPrice;
    Ref<Image> _imagePrice;
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<Sprite> _adsSprite;
    Ref<RectTransform> _rectTransform;
};

}  // namespace knockabout
