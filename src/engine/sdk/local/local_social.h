/*
 * Keeps the callback given to Initialize until the next Advance, which settles the outcome and
 * then runs it.
 */
#pragma once

#include <utility>

#include "engine/sdk/social_sdk.h"

namespace knockabout {

/// A social network that only counts what it is told.
class LocalSocial final : public ISocialSdk {
public:
    void Initialize(Callback onComplete) override { _onComplete = std::move(onComplete); }
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { ++_activations; }

    int Activations() const { return _activations; }
    void SetFailsToInitialize(bool fails) { _failsToInitialize = fails; }

    void Advance() {
        if (!_onComplete) return;
        // Set before the callback runs, so that it can ask IsInitialized how things went. The
        // callback is emptied first, so it may call Initialize again.
        _isInitialized = !_failsToInitialize;
        std::exchange(_onComplete, nullptr)();
    }

private:
    Callback _onComplete;
    bool _isInitialized = false;
    bool _failsToInitialize = false;
    int _activations = 0;
};

}  // namespace knockabout
