#pragma once

#include <string>
#include <vector>

#include "framework/ui/screens/screen_base.h"

namespace knockabout {

class Button;
class LayoutGroup;
class ShopSectionBase;

/// A shop: a row of sections, of which one shows at a time.
class ShopScreenBase : public ScreenBase {
public:
    static void Describe(Fields<ShopScreenBase>& fields);

    Event<ShopSectionBase&> OnSectionChanged;
    Event<> OnFinishUnlockItem;
    Event<> OnSectionButtonSelected;

    /// None until it has been shown.
    ShopSectionBase* CurrentSection() const { return _currentSection; }

    void Create() override;
    void Show() override;
    void Hide(const ScreenBaseHideInfo& data) override;

    /// Past either end is the other end.
    void SelectSection(int index);
    void SwitchSectionLeft() { SelectSection(_currentSectionIndex - 1); }
    void SwitchSectionRight() { SelectSection(_currentSectionIndex + 1); }
    /// Does not leave: that is up to the menu, so the close button also needs a `MenuStateButton`.
    virtual void CloseShop();

protected:
    virtual int StartSectionIndex() const { return _startSectionIndex; }
    virtual void ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section);
    virtual void SectionOnOnItemFinishUnlock() { OnFinishUnlockItem.Raise(); }
    virtual void SectionOnOnSectionButtonSelected(const std::string& /*skinType*/) { OnSectionButtonSelected.Raise(); }

private:
    void SwitchSectionsOff();
    void StopListening();

    std::vector<Ref<ShopSectionBase>> _sections;
    int _startSectionIndex = 0;
    Ref<Button> _switchSectionRight;
    Ref<Button> _switchSectionLeft;
    Ref<Button> _closeButton;
    std::vector<Ref<LayoutGroup>> _disabledLayouts;

    Ref<ShopSectionBase> _currentSection;
    int _currentSectionIndex = 0;
};

}  // namespace knockabout
