/*
 * Runs the upgrade cards and the income earned during an absence. UpdateCards derives each card's
 * state from its saved level and the balance, lets OfferFreeCard turn one locked card into a video
 * offer, and tells the listeners. A tap arrives at OnTryBuyCard, and both the paid and the watched
 * upgrade go through CardAddLevel, which ends in another UpdateCards. For the income,
 * CheckIdlePopup stores the sum and shows it, and the popup's events lead to CollectMoneys, which
 * pays it.
 */
#include "metagame/idle/idle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/device/device.h"
#include "framework/audio/sound_manager.h"
#include "framework/haptics/taptic_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "metagame/idle/idle_pop_up.h"
#include "metagame/resources/currencies.h"
#include "metagame/resources/saturate.h"
#include "services/ads/advertisement_manager.h"

namespace knockabout {
namespace {

/// An absence this long already pays like a whole hour.
constexpr TimeSpan ShortestPaidAbsence = TimeSpan::FromMinutes(3);
constexpr double MostPaidHours = 24;
constexpr int VideoIncomeMultiplier = 3;

// An empty sound name skips the sound but not the haptic impact.
void PlayFeedback(const std::string& sound, ImpactFeedback impact) {
    if (!sound.empty()) SoundManager::Instance().PlaySfx(sound);
    TapticManager::Instance().Impact(impact);
}

}  // namespace

void IdleController::Describe(Fields<IdleController>& fields) {
    fields.Add("gameData", &IdleController::_gameData).Required();
}

void IdleController::Initialize() {
    DataSaverBase::Initialize();
    InitCards();
    UpdateCards();
    // The balance decides between Unlocked and Locked, so a change of it recomputes the cards.
    MainMoneyHandler::Instance().UpdateBalance.Add(this, [this](CurrencyUpdateData) { UpdateCards(); });
}

void IdleController::LoadData() {
    _playerData.LoadData();
    // Read again after the saves were deleted: the cards show the levels of a first start.
    if (!_idleCards.empty()) UpdateCards();
}

// A card's place comes from its PositionIndex, not from the order of the configs. The indices must
// therefore run from 0 to the count minus 1 without gaps or repeats: with three configs, an index
// of 3 would write past the end. The vector gets its size before the cards are handed out, since a
// later resize could move them.
void IdleController::InitCards() {
    _idleCards.resize(_gameData->IdleCardConfigs.size());
    for (const IdleCardConfig& config : _gameData->IdleCardConfigs) {
        IdleCard& card = _idleCards[config.PositionIndex];
        card.StaticData = {.Type = config.IdleType,
                           .Background = config.CardBackground,
                           .DisabledBackground = config.DisabledCardBackground,
                           .Icon = config.CardIcon,
                           .DisabledIcon = config.DisabledCardIcon,
                           .HeaderText = config.Name,
                           .Index = config.PositionIndex};
        card.TryBuyCardEvent.Add(this, &IdleController::OnTryBuyCard);
    }
}

// A saved level above the config's maximum counts as the maximum: 12 saved with a MaxLevel of 10
// gives 10. A type without a config gives 0.
int IdleController::GetIdleLevel(const std::string& type) const {
    const IdleCardConfig* config = _gameData->GetIdleConfig(type);
    return config ? std::min(_playerData.GetIdleLevel(type), config->MaxLevel) : 0;
}

IdleLevelInfo IdleController::GetIdleInfo(const std::string& type) const {
    return _gameData->GetIdleLevelInfo(type, GetIdleLevel(type));
}

bool IdleController::IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) const {
    return MainMoneyHandler::Instance().IsEnoughCurrency(config.Price(level + 1));
}

void IdleController::UpdateCards() {
    for (IdleCard& card : _idleCards) {
        const IdleCardConfig& config = *_gameData->GetIdleConfig(card.StaticData.Type);
        const int level = GetIdleLevel(config.IdleType);
        if (config.IsMaxLevel(level)) {
            card.DynamicData.Set(IdleCardStates::LockedMax, level, 0);
        } else {
            const auto state = IsEnoughMoneyToUnlock(config, level) ? IdleCardStates::Unlocked : IdleCardStates::Locked;
            card.DynamicData.Set(state, level, config.Price(level + 1));
        }
    }
    // Has to follow the loop, because it picks among cards already marked Locked, and precede the
    // event, so that listeners see the offer.
    OfferFreeCard();
    UpdateCardsEvent.Raise(_idleCards);
}

// Needs more than TimeBetweenFreeCards seconds since the last watched offer, and a video that is
// ready. UpdateCards has just reset the states, so the choice is made afresh on each update.
void IdleController::OfferFreeCard() {
    if ((App().GetDevice().Now() - _lastOpenByAdsDate).TotalSeconds() <= _gameData->TimeBetweenFreeCards) return;
    if (!AdvertisementManager::Instance().CurrentAdvertisement().IsVideoReady()) return;

    IdleCard* offered = nullptr;
    for (IdleCard& card : _idleCards) {
        if (card.DynamicData.State != IdleCardStates::Locked) continue;
        // Takes the first locked card, unless the card upgraded last is locked too. With cards 0
        // and 2 locked and 2 upgraded last, 2 gets the offer.
        if (!offered || card.StaticData.Index == _lastUpgradedCardIndex) offered = &card;
    }
    if (offered) offered->DynamicData.State = IdleCardStates::ADS;
}

void IdleController::OnTryBuyCard(IdleCard& card) {
    if (card.DynamicData.State == IdleCardStates::Unlocked) {
        const std::string& type = card.StaticData.Type;
        // Read before CardAddLevel raises the level. At level 4 this is the price of level 5;
        // afterwards the same expression would give that of level 6.
        const int price = _gameData->GetIdleLevelInfo(type, GetIdleLevel(type) + 1).Price;
        CardAddLevel(card);
        // The refresh inside CardAddLevel still saw the unspent money, so the cards rely on the
        // UpdateBalance subscription to catch up after the payment.
        BuyCard(price);
    } else if (card.DynamicData.State == IdleCardStates::ADS) {
        const auto upgrade = [this, offered = Ref(&card)](bool isWatched) {
            if (!isWatched || !offered) return;
            // Set before CardAddLevel, whose UpdateCards would otherwise find the waiting time
            // already over and could offer the next free card at once. A video that was not
            // watched leaves the date alone.
            _lastOpenByAdsDate = App().GetDevice().Now();
            CardAddLevel(*offered);
        };
        AdvertisementManager::Instance().ShowVideo(upgrade, "idle_card_upgrade");
    } else {
        PlayFeedback(_gameData->FailLevelUpCardSound, _gameData->FailLevelUpImpact);
    }
}

void IdleController::CardAddLevel(IdleCard& card) {
    PlayFeedback(_gameData->LevelUpCardSound, _gameData->LevelUpImpact);
    const std::string& type = card.StaticData.Type;
    _playerData.IncreaseLevel(type);
    // The first income level starts the clock. Without this the time before the purchase would be
    // paid as well.
    if (type == IdleTypes::IdleMoneys && GetIdleLevel(type) == 1) RestartIncome();
    // Has to be set before UpdateCards, where OfferFreeCard prefers this card.
    _lastUpgradedCardIndex = card.StaticData.Index;
    UpdateCards();
}

void IdleController::BuyCard(int price) {
    MainMoneyHandler::Instance().RemoveResource(price);
}

// Pays the whole part of the hourly income for whole hours, at least 1 and at most 24. At 10.7 an
// hour, 5 minutes pay 10, 2.9 hours pay 20 and 30 hours pay 240. Under 3 minutes, or with the
// clock set back so that the absence is negative, it pays 0.
int IdleController::CalculatePassiveIncome(int moneyIdleLevel) const {
    const TimeSpan absence = App().GetDevice().Now() - _playerData.LastReceivePassiveIncomeTime;
    if (moneyIdleLevel <= 0 || absence < ShortestPaidAbsence) return 0;
    const double hourly = std::trunc(_gameData->GetIdleLevelInfo(IdleTypes::IdleMoneys, moneyIdleLevel).Modificator);
    return Saturate(hourly * std::clamp(std::trunc(absence.TotalHours()), 1.0, MostPaidHours));
}

void IdleController::CheckIdlePopup() {
    _currentIncome = CalculatePassiveIncome(GetIdleLevel(IdleTypes::IdleMoneys));
    if (_currentIncome <= 0) return;

    StopListeningToPopup();  // It may still be up from the last check.
    _idlePopUp = ScreensManager::Instance().ShowPopup<IdlePopUp>();
    if (!_idlePopUp) return;
    _idlePopUp->SetPopUp(_currentIncome);
    _idlePopUp->CollectEvent.Add(this, &IdleController::CollectOnce);
    _idlePopUp->CollectIncreaseEvent.Add(this, &IdleController::CollectForVideo);
    // Listening ends as soon as the popup starts to hide, so a tap during the closing no longer
    // collects.
    _idlePopUp->OnStartHide.Add(this, &IdleController::StopListeningToPopup);
}

void IdleController::StopListeningToPopup() {
    if (!_idlePopUp) return;
    _idlePopUp->CollectEvent.RemoveAll(this);
    _idlePopUp->CollectIncreaseEvent.RemoveAll(this);
    _idlePopUp->OnStartHide.RemoveAll(this);
}

void IdleController::CollectForVideo() {
    const auto collect = [self = Ref(this)](bool isWatched) {
        if (isWatched && self) self->CollectMoneys(VideoIncomeMultiplier);
    };
    AdvertisementManager::Instance().ShowVideo(collect, "idle_popup_collect");
}

// The stored income is zeroed as it is taken, so a second collect, say from a video that ends
// late, adds 0. The product is a long long because 1000000000 times 3 does not fit in an int;
// Saturate brings it back to one.
void IdleController::CollectMoneys(int multiplier) {
    RestartIncome();
    CollectIdleMoney(Saturate(static_cast<long long>(multiplier) * std::exchange(_currentIncome, 0)));
}

void IdleController::CollectIdleMoney(int money) {
    HideIdlePopup();
    MainMoneyHandler::Instance().AddResource(money);
}

void IdleController::HideIdlePopup() {
    if (_idlePopUp) _idlePopUp->ClosePopup();
}

void IdleController::RestartIncome() {
    _playerData.LastReceivePassiveIncomeTime = App().GetDevice().Now();
    SaveData();  // At once, or killing the game would pay the same hours again.
}

}  // namespace knockabout
