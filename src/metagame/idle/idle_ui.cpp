/*
 * Fills a strip of card views from the controller's list and redraws them when the controller
 * reports a change. `Create` pairs views with cards by index, once; from then on a view is found
 * by its card's type. Updates are heard only between `OnEnable` and `OnDisable`, and those that
 * come before `Create` are dropped.
 */
#include "metagame/idle/idle_ui.h"

#include "engine/fields/fields.h"
#include "metagame/idle/idle_card_ui.h"
#include "metagame/idle/idle_controller.h"

namespace knockabout {

void IdleUi::Describe(Fields<IdleUi>& fields) {
    fields.Add("idleCards", &IdleUi::_idleCards);  // By position.
}

void IdleUi::OnEnable() {
    IdleController::Instance().UpdateCardsEvent.Add(this, &IdleUi::UpdateCards);
}

void IdleUi::OnDisable() {
    // Asks first, as the controller may be gone before this component is disabled.
    if (IdleController::HasInstance()) IdleController::Instance().UpdateCardsEvent.Remove(this, &IdleUi::UpdateCards);
}

void IdleUi::Create() {
    if (std::exchange(_isInited, true)) return;
    std::vector<IdleCard>& cards = IdleController::Instance().IdleCards();
    for (std::size_t i = 0; i < _idleCards.size(); ++i) {
        if (i < cards.size()) {
            _idleCards[i]->InitCard(cards[i]);
        } else {
            _idleCards[i]->Owner().SetActive(false);
        }
    }
}

void IdleUi::Show() {
    UpdateCards(IdleController::Instance().IdleCards());
}

void IdleUi::UpdateCards(const std::vector<IdleCard>& cards) {
    if (!_isInited) return;
    for (const IdleCard& card : cards) {
        if (IdleCardUi* shown = GetCardForType(card.StaticData.Type)) shown->UpdateCard();
    }
}

IdleCardUi* IdleUi::GetCardForType(std::string_view type) const {
    for (const auto& shown : _idleCards) {
        // Spare places never went through `InitCard`, so the card data is tested before its type
        // is read.
        if (shown->CardData() && shown->CardData()->StaticData.Type == type) return shown;
    }
    return nullptr;
}

}  // namespace knockabout
