/*
 * Draws one IdleCard and forwards taps to it. InitCard has to come first, because ClickButton and
 * UpdateCard go through the card that it stores. Nothing here subscribes to changes of the card,
 * so the owner calls UpdateCard when the card's data has changed.
 */
#include "metagame/idle/idle_card_ui.h"

#include "engine/fields/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/widgets/custom_content_size_fitter.h"
#include "metagame/idle/idle_controller.h"

namespace knockabout {

void IdleCardUi::Describe(Fields<IdleCardUi>& fields) {
    fields.Add("button", &IdleCardUi::_button).Required();
    fields.Add("headerText", &IdleCardUi::_headerText);
    fields.Add("levelInfoText", &IdleCardUi::_levelInfoText).Required();
    fields.Add("priceText", &IdleCardUi::_priceText).Required();
    fields.Add("backgroundImage", &IdleCardUi::_backgroundImage).Required();
    fields.Add("iconImage", &IdleCardUi::_iconImage).Required();
    fields.Add("coinPriceSwitcher", &IdleCardUi::_coinPriceSwitcher);  // On for coins, off for a video.
    fields.Add("contentSizeFitters", &IdleCardUi::_contentSizeFitters);
}

// The header is set here and not touched again. The two sprites are just a start, as UpdateCard
// chooses them anew by the lock state.
void IdleCardUi::InitCard(IdleCard& card) {
    _cardData = &card;
    _backgroundImage->SetSprite(card.StaticData.Background);
    _iconImage->SetSprite(card.StaticData.Icon);
    if (_headerText) _headerText->SetText(Localized(card.StaticData.HeaderText));
    _button->OnClick.Add(this, &IdleCardUi::ClickButton);
}

void IdleCardUi::ClickButton() {
    _cardData->TryBuyCard();
}

void IdleCardUi::UpdateCard() {
    const IdleSettings& texts = IdleController::Instance().GameData();
    const IdleCardUpdateData data = _cardData->DynamicData.GetUpdateData(
        Localized(texts.LevelFormatText), Localized(texts.MaxPriceText), Localized(texts.FreePriceText));
    _levelInfoText->SetText(data.LevelText);
    _priceText->SetText(data.PriceText);
    // A card at its top is neither sold for coins nor offered for a video, so there is no choice
    // between the two to show.
    if (data.State == IdleCardStates::LockedMax) {
        _coinPriceSwitcher.SwitchFullActivity(false);
    } else {
        _coinPriceSwitcher.SwitchActivity(data.State != IdleCardStates::ADS);
    }

    const IdleCardStaticData& look = _cardData->StaticData;
    const bool isLocked = _cardData->IsLocked();
    // The icon falls back to the normal sprite when no disabled one is set. The background has no
    // such fallback.
    _iconImage->SetSprite(isLocked && look.DisabledIcon ? look.DisabledIcon : look.Icon);
    _backgroundImage->SetSprite(isLocked ? look.DisabledBackground : look.Background);
    // Comes last, because the fitters have to measure the new texts.
    for (const auto& fitter : _contentSizeFitters) fitter->Refresh();
}

}  // namespace knockabout
