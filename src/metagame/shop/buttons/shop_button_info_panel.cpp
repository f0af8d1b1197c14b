/*
 * Switches the strip between two layouts: a single text, or a price with an icon. SetTextPanel is
 * the entry point that also decides whether the strip acts as a button; it then hands over to
 * SetTextInfo or SetTextPrice, which swap the visible objects through ShowPrice.
 */
#include "metagame/shop/buttons/shop_button_info_panel.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "metagame/resources/currencies.h"

namespace knockabout {
namespace {

Sprite* IconOf(const Wallet& wallet) {
    // Without currency data there is no icon, and the null goes on to the price image.
    return wallet.CurrencyData() ? wallet.CurrencyData()->GetSprite() : nullptr;
}

}  // namespace

void ShopButtonInfoPanelBase::Describe(Fields<ShopButtonInfoPanelBase>& fields) {
    using Self = ShopButtonInfoPanelBase;
    fields.Add("textInfo", &Self::_textInfo).Required();
    fields.Add("textPrice", &Self::_textPrice).Required();
    fields.Add("imagePrice", &Self::_imagePrice).Required();
    fields.Add("button", &Self::_button).Required();
    fields.Add("buttonImage", &Self::_buttonImage).Required();
    fields.Add("adsSprite", &Self::_adsSprite).Required();
    fields.Add("rectTransform", &Self::_rectTransform).Required();
}

void ShopButtonInfoPanelBase::FillDefaults() {
    // Fills only an empty reference, so one that was assigned by hand is kept.
    if (!_rectTransform) _rectTransform = GetComponent<RectTransform>();
}

void ShopButtonInfoPanelBase::SetTextPanel(TextPanelTypes type, const std::string& text) {
    // The button and its image go on and off together, so a plain word neither looks tappable nor
    // reacts. Calling SetTextInfo or SetTextPrice directly leaves both as they were.
    _button->SetEnabled(type != TextPanelTypes::Info);
    _buttonImage->SetEnabled(type != TextPanelTypes::Info);
    switch (type) {
        case TextPanelTypes::Info:
        // Action is laid out like Info; the enabled button is the only difference.
        case TextPanelTypes::Action: return SetTextInfo(text);
        case TextPanelTypes::PriceMainCurrency: return SetTextPrice(text, IconOf(MainMoneyHandler::Instance()));
        case TextPanelTypes::PricePremiumCurrency: return SetTextPrice(text, IconOf(PremiumMoneyHandler::Instance()));
        case TextPanelTypes::PriceAds: return SetTextPrice(text, _adsSprite);
    }
}

void ShopButtonInfoPanelBase::SetTextInfo(const std::string& text) {
    ShowPrice(false);
    _textInfo->SetText(text);
}

void ShopButtonInfoPanelBase::SetTextPrice(const std::string& text, Sprite* sprite) {
    ShowPrice(true);
    _textPrice->SetText(text);
    _imagePrice->SetSprite(sprite);
}

void ShopButtonInfoPanelBase::ShowPrice(bool isPrice) {
    // The plain text and the price pair are exclusive.
    _textInfo->Owner().SetActive(!isPrice);
    _textPrice->Owner().SetActive(isPrice);
    _imagePrice->Owner().SetActive(isPrice);
}

}  // namespace knockabout
