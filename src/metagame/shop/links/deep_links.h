#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

class RewardSO;

/// What happens when the game is opened by a link with this key.
class DeepLinkImplementation : public Asset {
public:
    static void Describe(Fields<DeepLinkImplementation>& fields);

    const std::string& Key() const { return _key; }
    virtual void Apply() = 0;

private:
    std::string _key;
};

/// A gift behind a link, given once for each installation.
class ResourceDeepLinkImplementation final : public DeepLinkImplementation {
public:
    static constexpr char CollectedPostfix[] = "_deeplink_collected";

    static void Describe(Fields<ResourceDeepLinkImplementation>& fields);

    RewardSO& Reward() const { return *_reward; }
    std::string SaveKey() const { return _saveKey.empty() ? Key() + CollectedPostfix : _saveKey; }
    bool IsResourceCollected() const;
    void SetIsResourceCollected(bool isCollected);

    void Apply() override;

private:
    Ref<RewardSO> _reward;
    bool _shouldUse = true;
    std::string _saveKey;
};

/// Where a platform hands in the link that opened the game.
class DeepLinkHandler final : public SceneSingleton<DeepLinkHandler> {
public:
    static void Describe(Fields<DeepLinkHandler>& fields);

    /// An unknown value is ignored.
    void HandleDeepLink(std::string_view value) const;
    /// The first with exactly that key, or none.
    DeepLinkImplementation* GetImplementation(std::string_view key) const;

private:
    std::vector<Ref<DeepLinkImplementation>> _implementations;
};

}  // namespace knockabout
