#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/ui/screens/screen_component.h"

namespace knockabout {

class Text;

/// Writes the number of the level that comes next whenever its screen is shown.
class UiLevelNumber : public Component, public IScreenComponent {
public:
    static void Describe(Fields<UiLevelNumber>& fields);
    void FillDefaults() override;

    void Show() override;

protected:
    virtual int Index() const;

private:
    Ref<Text> _levelText;
    int _offset = 1;
    bool _shouldUseCustomFormat = false;
    std::string _customFormat;
};

}  // namespace knockabout
