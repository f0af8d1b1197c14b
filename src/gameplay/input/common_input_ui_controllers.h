#pragma once

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class CommonInputReader;
class CommonInputUiElement;
struct NewInputInfo;

/// Shows the player's drag as a stick while its screen is shown. It moves no fighter.
class CommonInputUiControllerBase : public Component, public IScreenComponent {
public:
    static void Describe(Fields<CommonInputUiControllerBase>& fields);

    bool IsInputPressed() const { return _isInputPressed; }
    void SetIsInputPressed(bool isPressed);
    virtual bool CanShow() const { return true; }

    void Show() override;
    void Hide() override;

protected:
    CommonInputUiElement& Element() const { return *_inputUiElement; }

    virtual void InputReaderBaseOnOnDrag(const NewInputInfo& /*info*/) {}
    virtual void ReaderOnOnPointerUpEvent() { SetIsInputPressed(false); }
    virtual void ReaderOnOnPointerDownEvent(Vector2 /*sourcePosition*/) { SetIsInputPressed(true); }

private:
    Ref<CommonInputUiElement> _inputUiElement;
    Ref<CommonInputReader> _inputReader;

    bool _isInputPressed = false;
};

/// Stays where it was laid out and leans towards the finger, wherever that is.
class CommonInputUiControllerFixed final : public CommonInputUiControllerBase {
public:
    void Show() override;

private:
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerUpEvent() override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;
    void LeanTowards(Vector2 screenPoint);
};

/// Jumps to where the finger lands.
class CommonInputUiControllerFloating final : public CommonInputUiControllerBase {
public:
    static void Describe(Fields<CommonInputUiControllerFloating>& fields);

    bool CanShow() const override { return IsInputPressed() || !_shouldHide; }

private:
    void InputReaderBaseOnOnDrag(const NewInputInfo& info) override;
    void ReaderOnOnPointerDownEvent(Vector2 sourcePosition) override;

    bool _shouldHide = false;
};

}  // namespace knockabout
