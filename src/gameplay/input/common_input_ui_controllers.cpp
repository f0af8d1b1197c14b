/*
 * Draws the player's drag on a stick element by listening to a `CommonInputReader`. The base ties
 * this to the screen: `Show` subscribes and `Hide` undoes it. The fixed stick works out its lean
 * from its own place on the screen, while the floating one moves to the press and passes on what
 * the reader measured. Visibility goes through `SetIsInputPressed`, which asks `CanShow`.
 */
#include "gameplay/input/common_input_ui_controllers.h"

#include "engine/fields/fields.h"
#include "engine/ui/canvas.h"
#include "framework/ui/screens/screens_manager.h"
#include "gameplay/input/common_input_reader.h"
#include "gameplay/input/common_input_ui_element.h"

namespace knockabout {

void CommonInputUiControllerBase::Describe(Fields<CommonInputUiControllerBase>& fields) {
    fields.Add("inputUiElement", &CommonInputUiControllerBase::_inputUiElement).Required();
    fields.Add("inputReader", &CommonInputUiControllerBase::_inputReader).Required();
}

void CommonInputUiControllerBase::SetIsInputPressed(bool isPressed) {
    _isInputPressed = isPressed;
    // The flag is stored first because `CanShow` may depend on it, as the floating stick's does.
    _inputUiElement->SetActive(CanShow());
}

void CommonInputUiControllerBase::Show() {
    _inputReader->Initialize();
    _inputReader->OnDrag.Add(this, &CommonInputUiControllerBase::InputReaderBaseOnOnDrag);
    _inputReader->OnPointerUpEvent.Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerUpEvent);
    _inputReader->OnPointerDownEvent.Add(this, &CommonInputUiControllerBase::ReaderOnOnPointerDownEvent);
    // Also settles the visibility at the start: a floating stick with `_shouldHide` set begins
    // hidden.
    SetIsInputPressed(false);
}

void CommonInputUiControllerBase::Hide() {
    // `Dispose` can raise `OnPointerUpEvent`, so the handlers are removed after it and the stick
    // still hears of the release.
    _inputReader->Dispose();
    _inputReader->OnDrag.RemoveAll(this);
    _inputReader->OnPointerUpEvent.RemoveAll(this);
    _inputReader->OnPointerDownEvent.RemoveAll(this);
}

void CommonInputUiControllerFixed::Show() {
    CommonInputUiControllerBase::Show();
    Element().SetDirection(Vector2(0), 0);
}

void CommonInputUiControllerFixed::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    LeanTowards(info.MousePosition);
}

void CommonInputUiControllerFixed::ReaderOnOnPointerUpEvent() {
    SetIsInputPressed(false);
    Element().SetDirection(Vector2(0), 0);
}

void CommonInputUiControllerFixed::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    SetIsInputPressed(true);
    // Leans at once, without waiting for the `OnDrag` of the next physics step.
    LeanTowards(sourcePosition);
}

void CommonInputUiControllerFixed::LeanTowards(Vector2 screenPoint) {
    // Asked each time, since a window may be resized.
    const Vector2 controllerPosition =
        ScreensManager::Instance().MainCanvas().WorldToScreen(Element().Owner().Position());
    // Both points are in screen space: a stick at (200, 200) and a finger at (230, 240) give (30,
    // 40), so the direction is (0.6, 0.8) and the length 50.
    const Vector2 offset = screenPoint - controllerPosition;
    Element().SetDirection(Normalized(offset), glm::length(offset));
}

void CommonInputUiControllerFloating::Describe(Fields<CommonInputUiControllerFloating>& fields) {
    fields.Inherit<CommonInputUiControllerBase>();
    fields.Add("shouldHide", &CommonInputUiControllerFloating::_shouldHide);  // While no finger is down.
}

void CommonInputUiControllerFloating::InputReaderBaseOnOnDrag(const NewInputInfo& info) {
    // The reader measures these from where the drag started, which is where the press put the
    // stick, so no position is looked up here.
    Element().SetDirection(info.Direction, info.Magnitude);
}

void CommonInputUiControllerFloating::ReaderOnOnPointerDownEvent(Vector2 sourcePosition) {
    SetIsInputPressed(true);
    // The press arrives in screen coordinates and has to be converted before it can place the
    // element.
    Element().Owner().SetPosition(ScreensManager::Instance().MainCanvas().ScreenToWorld(sourcePosition));
    Element().SetDirection(Vector2(0), 0);
}

}  // namespace knockabout
