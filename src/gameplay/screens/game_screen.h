#pragma once

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

class CommonInputReader;

/// The screen of the fight. It shows a hint until the first touch.
class GameScreen final : public ScreenBase {
public:
    static void Describe(Fields<GameScreen>& fields);

    void Initialize(const ScreenBaseShowInfo& data) override;
    void Hide(const ScreenBaseHideInfo& data) override;

private:
    void HideHint(Vector2 touch);

    Ref<SceneObject> _tutorialRoot;
    Ref<CommonInputReader> _inputReader;
    Ref<IScreenComponent> _fatalitySkinNotification;
};

}  // namespace knockabout
