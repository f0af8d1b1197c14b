#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class InputField;

/// Keeps a text field and the saved player name in step. An empty field stands for the default name.
class PlayerNameSaver final : public Component, public IScreenComponent {
public:
    static void Describe(Fields<PlayerNameSaver>& fields);
    void FillDefaults() override;

    void Show() override;
    void Hide() override;

private:
    void Save(const std::string& text);

    Ref<InputField> _inputField;
};

}  // namespace knockabout
