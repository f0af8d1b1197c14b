#pragma once

#include <string>
#include <vector>

#include "metagame/skins/skin_value.h"

namespace knockabout {

struct FactoryItemSkinInfo;
struct SkinInfo;
class Sprite;

/// A skin as the shop, the fighter and the rewards see it.
class ISkinReward {
public:
    virtual ~ISkinReward() = default;

    /// One of `SkinTypes`.
    virtual std::string GetSkinType() const = 0;
    virtual std::string UnlockType() const = 0;
    virtual void SetUnlockType(std::string unlockType) = 0;
    virtual std::string Id() const = 0;
    virtual bool IsUsed() const = 0;
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool isDefault) = 0;
    /// Won in this run of the game and not worn since.
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(bool isNew) = 0;
    virtual Sprite* GetSprite() const = 0;
    /// The icon while it is locked.
    virtual Sprite* InactiveSprite() const = 0;
    /// The way that the shop offers: the first of `SkinGetInfos`.
    virtual SkinProgressInfo GetInfo() const = 0;
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
    /// What it looks like.
    virtual const SkinInfo& GetSkinInfo() const = 0;
    virtual SkinState CurrentSkinState() const = 0;

    /// What the player has gathered along a way.
    virtual SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const = 0;
    /// What a way asks for: nothing, if the skin does not list it.
    virtual SkinProgressInfo GetSkinInfo(SkinGetType type) const = 0;
    virtual bool IsProgressCompleted(SkinGetType type) const = 0;

    /// Adds progress, and if wanted makes the skin the player's once that way is complete.
    virtual void Collect(const SkinValue& info, bool shouldCollectAfterComplete) = 0;
    /// Makes it the player's.
    virtual void Collect() = 0;
    virtual void ResetProgressSkin() = 0;
    /// Equips it, owned or not.
    virtual void Use(bool shouldResetIncompatible) = 0;
    virtual void SkinCollected() = 0;
};

/// A pair of hands or legs as the conveyor sees it.
class IFactoryReward {
public:
    virtual ~IFactoryReward() = default;

    virtual std::string Id() const = 0;
    virtual bool IsEpic() const = 0;
    virtual const FactoryItemSkinInfo& GetFactoryItemSkinInfo() const = 0;
    virtual ISkinReward& SkinReward() = 0;
    virtual void Collect() = 0;
    virtual void Use() = 0;
};

}  // namespace knockabout
