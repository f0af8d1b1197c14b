#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace knockabout {

class Animator;
class Button;
class Image;
class Sprite;
class Text;

/// Something with an "on" look and an "off" look.
class SwitchableUiElementBase : public Component {
public:
    virtual void SwitchActivity(bool isActive) = 0;
};

enum class SwitchableImageType { None = 0, Color = 1, Sprite = 2 };
template <>
inline constexpr bool IsFlagSet<SwitchableImageType> = true;

/// Switches an image's colour, its sprite, or both.
class SwitchableUiImageElement final : public SwitchableUiElementBase {
public:
    static void Describe(Fields<SwitchableUiImageElement>& fields);
    void FillDefaults() override;

    SwitchableImageType Type() const { return _type; }
    Image& GetImage() const { return *_image; }
    /// They show from the next switch on.
    void SetupCustomSprites(Sprite* enableSprite, Sprite* disableSprite);
    void SwitchActivity(bool isActive) override;

private:
    Ref<Image> _image;
    SwitchableImageType _type = SwitchableImageType::None;
    Color _enableColor;
    Color _disableColor;
    Ref<Sprite> _enableSprite;
    Ref<Sprite> _disableSprite;
};

enum class SwitchableTextType { None = 0, Color = 1, Text = 2 };
template <>
inline constexpr bool IsFlagSet<SwitchableTextType> = true;

/// Switches a text's colour, its words, or both.
class SwitchableUiTextElement final : public SwitchableUiElementBase {
public:
    static void Describe(Fields<SwitchableUiTextElement>& fields);
    void FillDefaults() override;

    SwitchableTextType Type() const { return _type; }
    Text& GetText() const { return *_text; }
    void SwitchActivity(bool isActive) override;

private:
    Ref<Text> _text;
    SwitchableTextType _type = SwitchableTextType::None;
    Color _enableColor;
    Color _disableColor;
    std::string _enableText;
    std::string _disableText;
};

/// Switches a button: its component, whether it takes taps, or its whole object.
class SwitchableUiButtonElement final : public SwitchableUiElementBase {
public:
    enum class SwitchType { None, Enabling, Interactable, Activity };

    static void Describe(Fields<SwitchableUiButtonElement>& fields);
    void FillDefaults() override;

    void SwitchActivity(bool isActive) override;

private:
    Ref<Button> _button;
    SwitchType _switchType = SwitchType::None;
};

/// Plays an animator from its beginning while it is on.
class SwitchableUiAnimator final : public SwitchableUiElementBase {
public:
    static void Describe(Fields<SwitchableUiAnimator>& fields);
    void FillDefaults() override;

    void SwitchActivity(bool isActive) override;

private:
    Ref<Animator> _animator;
};

/// Switches several elements as one.
class SwitchableUiGroupElement final : public SwitchableUiElementBase {
public:
    static void Describe(Fields<SwitchableUiGroupElement>& fields);
    void Validate() const override;

    void SwitchActivity(bool isActive) override;

private:
    std::vector<Ref<SwitchableUiElementBase>> _switchableUiElements;
};

}  // namespace knockabout
