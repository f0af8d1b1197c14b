/*
 * Runs a shop screen's sections from show to hide. Show subscribes to the sections and buttons and
 * selects a start section; from then on the arrows and the sections' own events all lead to the
 * selection handler, which records the current section, raises OnSectionChanged and so tells the
 * rest of the shop. Listening lasts from Show to Hide. The current index is shared state: the
 * handler writes it, and the arrows step from it.
 */
#include "metagame/shop/shop_screen_base.h"

#include <algorithm>

#include "engine/fields/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_group.h"
#include "framework/core/time/delay_manager.h"
#include "framework/core/utils/list_utills.h"
#include "metagame/shop/sections/shop_section_base.h"
#include "metagame/skins/skins_manager.h"

namespace knockabout {

void ShopScreenBase::Describe(Fields<ShopScreenBase>& fields) {
    using Self = ShopScreenBase;
    fields.Inherit<ScreenBase>();
    fields.Add("sections", &Self::_sections).Required();  // In the order of their tabs.
    // Goes through SelectSection, so it wraps like any other index.
    fields.Add("startSectionIndex", &Self::_startSectionIndex);
    fields.Add("switchSectionRight", &Self::_switchSectionRight);
    fields.Add("switchSectionLeft", &Self::_switchSectionLeft);
    fields.Add("closeButton", &Self::_closeButton).Required();
    fields.Add("disabledLayouts", &Self::_disabledLayouts);  // These place their children once, at creation.
}

void ShopScreenBase::Create() {
    ScreenBase::Create();
    SwitchSectionsOff();
    // Waits for the end of the frame, so the layouts can place their children before they are
    // switched off.
    DelayManager::Instance().ExecuteInEndOnFrame(this, [this] {
        for (const auto& layout : _disabledLayouts) layout->SetEnabled(false);
    });
}

void ShopScreenBase::Show() {
    ScreenBase::Show();
    SwitchSectionsOff();
    // Clears earlier subscriptions, so a second Show without a Hide between does not make each
    // event arrive twice.
    StopListening();
    for (const auto& section : _sections) {
        section->OnPlayEvent.Add(this, &ShopScreenBase::CloseShop);
        section->OnSectionSelectedEvent.Add(this, &ShopScreenBase::ShopSectionOnOnSectionSelectedEvent);
        section->OnItemFinishUnlock.Add(this, &ShopScreenBase::SectionOnOnItemFinishUnlock);
        section->OnSectionButtonSelected.Add(this, &ShopScreenBase::SectionOnOnSectionButtonSelected);
    }
    // Comes after the sections' subscriptions, so that a selection event raised by this very call
    // already reaches the handler.
    SelectSection(StartSectionIndex());
    _closeButton->OnClick.Add(this, &ShopScreenBase::CloseShop);
    if (_switchSectionRight) _switchSectionRight->OnClick.Add(this, &ShopScreenBase::SwitchSectionRight);
    if (_switchSectionLeft) _switchSectionLeft->OnClick.Add(this, &ShopScreenBase::SwitchSectionLeft);
}

// The current section and index keep their values here, but the next Show starts from
// StartSectionIndex again.
void ShopScreenBase::Hide(const ScreenBaseHideInfo& data) {
    ScreenBase::Hide(data);
    StopListening();
}

void ShopScreenBase::SelectSection(int index) {
    // With four sections, 4 becomes 0 and -1 becomes 3, which lets the arrows pass their
    // neighbour's index without checking it.
    _currentSectionIndex = ListUtills::ClampIndexCircle(_sections, index);
    _sections[_currentSectionIndex]->SelectSection();
}

// Runs for the close button and for a section's play event alike.
void ShopScreenBase::CloseShop() {
    SkinsManager::Instance().RefreshAll();
}

void ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) {
    // Turns off every section, the selected one included; this handler turns none back on.
    SwitchSectionsOff();
    _currentSection = &section;
    // Looked up from the section itself, because a section may report its selection without
    // SelectSection having set the index. If the third one reports, the index becomes 2 and the
    // right arrow goes on to 3.
    _currentSectionIndex =
        static_cast<int>(std::find(_sections.begin(), _sections.end(), &section) - _sections.begin());
    SkinsManager::Instance().RefreshAll();
    // Raised last, so listeners that ask for CurrentSection get the new one.
    OnSectionChanged.Raise(section);
}

void ShopScreenBase::SwitchSectionsOff() {
    for (const auto& section : _sections) section->SwitchSectionActivity(false);
}

void ShopScreenBase::StopListening() {
    for (const auto& section : _sections) {
        section->OnPlayEvent.RemoveAll(this);
        section->OnSectionSelectedEvent.RemoveAll(this);
        section->OnItemFinishUnlock.RemoveAll(this);
        section->OnSectionButtonSelected.RemoveAll(this);
    }
    // The arrows are optional, hence the null test; a shop may have neither.
    for (Button* button : {_closeButton, _switchSectionRight, _switchSectionLeft}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

}  // namespace knockabout
