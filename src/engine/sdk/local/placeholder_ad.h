#pragma once

#include "engine/scene/component.h"
#include "engine/sdk/mediation_sdk.h"

namespace knockabout {

class Button;
class Image;
class RectTransform;
class Text;

/// The full-screen card that stands in for an advertisement. The game is held still behind it, so no frame hook,
/// tween or animator runs: the mediation stand-in moves it.
class PlaceholderAdCard final : public Component {
public:
    static void Describe(Fields<PlaceholderAdCard>& fields);

    /// Its link was tapped.
    Event<> OnClicked;

    void Open(bool isRewarded);
    void Advance(float realSeconds);

    bool HasCountedDown() const { return _elapsed >= Duration(); }
    /// The player has closed it, or it has run its course.
    bool IsOver() const { return _wasClosed || _elapsed >= Duration() + (_isRewarded ? _lingerSeconds : 0); }

private:
    float Duration() const { return _isRewarded ? _rewardedSeconds : _interstitialSeconds; }

    float _rewardedSeconds = 3;
    float _interstitialSeconds = 3;
    float _lingerSeconds = 0.7f;
    Ref<Button> _closeButton;
    Ref<Button> _linkButton;
    Ref<Text> _countdown;
    Ref<Image> _progress;
    Ref<SceneObject> _rewardPending;
    Ref<SceneObject> _rewardEarned;
    Ref<SceneObject> _interstitialNote;
    Ref<SceneObject> _spinner;
    float _spinSpeed = 20;

    bool _isRewarded = false;
    bool _wasClosed = false;
    float _elapsed = 0;
};

/// The strip that stands in for a banner.
class PlaceholderAdBanner final : public Component {
public:
    static void Describe(Fields<PlaceholderAdBanner>& fields);

    void Place(BannerPosition position, Color background);

private:
    Ref<RectTransform> _strip;
    Ref<Image> _background;
};

}  // namespace knockabout
