/*
 * Fills the pieces that can stand at an end of the location bar. Both kinds are set up through the
 * same virtual Initialize, so a caller need not know which it holds: one puts the location's
 * sprite in its image, the other ignores the location and shows its number widget.
 */
#include "gameplay/screens/location/location_side_elements.h"

#include "engine/fields/fields.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/ui_level_number.h"
#include "gameplay/levels/level_catalogue.h"

namespace knockabout {

void CommonLocationImageUiElement::Describe(Fields<CommonLocationImageUiElement>& fields) {
    fields.Add("locationImage", &CommonLocationImageUiElement::_locationImage).Required();
}

void CommonLocationImageUiElement::Initialize(const CommonLocationInfo& info) {
    _locationImage->SetSprite(info.LocationSprite);
}

void CommonLocationUiSideLevelNumber::Describe(Fields<CommonLocationUiSideLevelNumber>& fields) {
    fields.Add("uiLevelNumber", &CommonLocationUiSideLevelNumber::_uiLevelNumber).Required();
}

void CommonLocationUiSideLevelNumber::Initialize(const CommonLocationInfo& /*info*/) {
    _uiLevelNumber->Show();
}

}  // namespace knockabout
