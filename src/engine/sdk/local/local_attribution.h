#pragma once

#include "engine/sdk/attribution_sdk.h"

namespace knockabout {

/// An attribution service for which every install is the player's own idea.
class LocalAttribution final : public IAttributionSdk {
public:
    void Initialize(const std::string& developerKey, Ref<IConversionDataListener> listener) override;
    void Start() override { _isReportDue = true; }
    Json::Object ToDictionary(const std::string& data) const override;

    IConversionDataListener* Listener() const { return _listener; }

    void Advance();

private:
    Ref<IConversionDataListener> _listener;
    bool _isReportDue = false;
};

}  // namespace knockabout
