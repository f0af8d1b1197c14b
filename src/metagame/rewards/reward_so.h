#pragma once

#include <string>

#include "engine/content/asset.h"

namespace knockabout {

class RewardUIElementBase;
class Sprite;

namespace RewardTypes {
inline constexpr char CurrencyMain[] = "Main";
inline constexpr char Skin[] = "Skin";
inline constexpr char Key[] = "Key";
inline constexpr char Chest[] = "Chest";
}  // namespace RewardTypes

/// Anything that the player can be given: coins, a skin, a chest.
class RewardSO : public Asset {
public:
    static void Describe(Fields<RewardSO>& fields);

    virtual std::string ToString() const { return Name(); }
    /// The template of the widget that shows it.
    virtual RewardUIElementBase* UiElement() const { return _uiElement; }
    /// Whether collecting it still gives something.
    virtual bool CanCollect() const = 0;
    /// For ranking and drawing rewards.
    virtual float RewardWeight() const = 0;
    virtual std::string RewardType() const = 0;
    virtual Sprite* GetSprite() const { return _sprite; }
    virtual std::string Text() const = 0;
    /// The name under which saves remember it.
    virtual std::string Id() const { return Text(); }

    virtual void Collect() = 0;
    /// Puts a collected reward to use, if there is any.
    virtual void Use() {}

private:
    Ref<Sprite> _sprite;
    Ref<RewardUIElementBase> _uiElement;
};

/// A reward that is collected by adding a value to a store.
template <class Store, class Data>
class CustomizableRewardSO : public RewardSO {
public:
    virtual Store& Handler() const = 0;
    virtual Data DataForAdd() const = 0;

    void Collect() override { Handler().AddResource(DataForAdd()); }
};

}  // namespace knockabout
