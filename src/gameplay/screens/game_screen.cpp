/*
 * Shows the tutorial hint from Initialize until the first pointer press, which hides it and ends
 * the listening.
 */
#include "gameplay/screens/game_screen.h"

#include "engine/fields/fields.h"
#include "gameplay/input/common_input_reader.h"

namespace knockabout {

void GameScreen::Describe(Fields<GameScreen>& fields) {
    fields.Inherit<ScreenBase>();
    fields.Add("tutorialRoot", &GameScreen::_tutorialRoot).Required();
    fields.Add("inputReader", &GameScreen::_inputReader).Required();
    fields.Add("fatalitySkinNotification", &GameScreen::_fatalitySkinNotification);
}

void GameScreen::Initialize(const ScreenBaseShowInfo& data) {
    ScreenBase::Initialize(data);
    // The hint may still be off from an earlier fight, as HideHint leaves it inactive.
    _tutorialRoot->SetActive(true);
    _inputReader->OnPointerDownEvent.Add(this, &GameScreen::HideHint);
}

void GameScreen::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    // Needed when the screen closes before any touch has removed the listener.
    _inputReader->OnPointerDownEvent.RemoveAll(this);
}

void GameScreen::HideHint(Vector2) {
    // One touch is enough, so later presses in the fight no longer reach this screen.
    _inputReader->OnPointerDownEvent.RemoveAll(this);
    _tutorialRoot->SetActive(false);
}

}  // namespace knockabout
