#pragma once

#include <string>
#include <vector>

#include "framework/core/singletons/data_saver_base.h"
#include "metagame/idle/idle_card.h"
#include "metagame/idle/idle_player_data.h"
#include "metagame/idle/idle_settings.h"

namespace knockabout {

class IdlePopUp;

/// Sells the upgrade cards, now and then one for a video, and pays what the income card earned in the player's absence.
class IdleController : public DataSaverBase<IdleController> {
public:
    static void Describe(Fields<IdleController>& fields);

    Event<const std::vector<IdleCard>&> UpdateCardsEvent;

    const IdleSettings& GameData() const { return *_gameData; }
    /// By position. They are built once and stay where they are.
    std::vector<IdleCard>& IdleCards() { return _idleCards; }

    void Initialize() override;
    void SaveData() override { _playerData.SaveData(); }
    void LoadData() override;

    /// Shows the income popup if anything has been earned.
    virtual void CheckIdlePopup();
    /// Takes no payment.
    virtual void CardAddLevel(IdleCard& card);
    virtual void CollectIdleMoney(int money);
    virtual void HideIdlePopup();
    virtual void UpdateCards();

    /// The upgrades bought; the card shows one more.
    int GetIdleLevel(const std::string& type) const;
    IdleLevelInfo GetIdleInfo(const std::string& type) const;
    int CalculatePassiveIncome(int moneyIdleLevel) const;
    void BuyCard(int price);
    /// Whether the player can afford the upgrade that follows `level`.
    bool IsEnoughMoneyToUnlock(const IdleCardConfig& config, int level) const;
    /// Pays the income that the popup shows this many times over, and starts earning anew.
    void CollectMoneys(int multiplier);

private:
    void InitCards();
    void OfferFreeCard();
    void OnTryBuyCard(IdleCard& card);
    void RestartIncome();
    void CollectOnce() { CollectMoneys(1); }
    void CollectForVideo();
    void StopListeningToPopup();

    Ref<IdleSettings> _gameData;

    std::vector<IdleCard> _idleCards;
    IdlePlayerData _playerData;
    Ref<IdlePopUp> _idlePopUp;
    int _lastUpgradedCardIndex = 0;
    int _currentIncome = 0;
    DateTime _lastOpenByAdsDate;
};

}  // namespace knockabout
