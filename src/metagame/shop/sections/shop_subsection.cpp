/*
 * Fills a titled group and lets its grid place the tiles a single time. SwitchActivity waits one
 * frame, forces the layout and disables the grid, after which the tiles keep their places. If the
 * group is inactive when the frame is over, the grid stays enabled and the next switch-on tries
 * again.
 */
#include "metagame/shop/sections/shop_subsection.h"

#include "engine/fields/fields.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/text.h"
#include "framework/core/time/delay_manager.h"
#include "metagame/skins/skin_reward_so.h"

namespace knockabout {

void ShopSubsectionBaseInfo::Describe(Fields<ShopSubsectionBaseInfo>& fields) {
    fields.Add("subsectionName", &ShopSubsectionBaseInfo::SubsectionName);
    fields.Add("subsectionSkins", &ShopSubsectionBaseInfo::SubsectionSkins).Required();
    fields.Add("height", &ShopSubsectionBaseInfo::Height).Above(0);  // Canvas units.
}

void ShopSubsectionBase::Describe(Fields<ShopSubsectionBase>& fields) {
    fields.Add("sectionText", &ShopSubsectionBase::_sectionText).Required();
    fields.Add("gridLayout", &ShopSubsectionBase::_gridLayout).Required();
    fields.Add("shopElementsRoot", &ShopSubsectionBase::_shopElementsRoot).Required();
    fields.Add("rootRectTransform", &ShopSubsectionBase::_rootRectTransform).Required();
}

void ShopSubsectionBase::FillDefaults() {
    if (!_rootRectTransform) _rootRectTransform = GetComponent<RectTransform>();
}

void ShopSubsectionBase::SetTitle(const std::string& title) {
    _sectionText->SetText(title);
}

void ShopSubsectionBase::SwitchActivity(bool isActive) {
    // A disabled grid is the sign that the tiles have been placed, so no other flag is kept.
    if (!isActive || !_gridLayout->IsEnabled()) return;
    DelayManager::Instance().ExecuteInOneFrame(this, [this] {
        // Switched on after this frame's layout pass, or off again before it, the grid has had no turn yet.
        if (!Owner().IsActive()) return;
        // The order matters: a grid disabled first would take no part in the rebuild. Tiles added
        // after this point are not placed unless the grid is enabled again.
        Layout::RebuildNow(*_rootRectTransform);
        _gridLayout->SetEnabled(false);
    });
}

}  // namespace knockabout
